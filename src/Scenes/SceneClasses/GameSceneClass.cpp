/*
 * Runs the screen of a round from its first frame to its result. show() registers the event
 * handlers, then builds header, board and footer from the route, marks the cells already taken and
 * finally lets the tutorial start. From then on events drive it: running out of time may bring up
 * the activity indicator, a hint offer puts a dialogue above the scenes, and the end of the game
 * slides the result in while the round's views leave. The handlers reach those views through the
 * weak members that the build methods fill.
 */
#include "Scenes/SceneClasses/GameSceneClass.h"

#include "Engine/Display/Stage.h"
#include "Managers/GameController.h"
#include "Managers/InputManager.h"
#include "Models/GameModel.h"
#include "Models/PlayerModel.h"
#include "Scenes/SceneClasses/GameSceneTutorial.h"
#include "Views/Result/GameResultView2.h"
#include "Views/Round/BoardView.h"
#include "Views/Round/GameSceneFooterView.h"
#include "Views/Round/GameSceneHeaderView.h"
#include "Views/Round/SpecialHintDialogueView.h"

namespace Scenes::SceneClasses {

GameSceneClass::GameSceneClass(const Views::Context& context, Models::PlayerModel& mainPlayer,
                               Managers::GameController& controller, Managers::WordManager& words,
                               Managers::TutorialManager& tutorial)
    : ParentSceneClass(context), mainPlayer_(mainPlayer), controller_(controller), words_(words), tutorial_(tutorial) {}

void GameSceneClass::create() {
    addBackground(paths.Commons_Folder + "background.png");
}

void GameSceneClass::show(Phase phase) {
    if (phase != Phase::Did)
        return;
    const auto& round = params<Route>();
    listen(); // First, since a round entered at its very end runs out of time while the header is made.
    buildHeader(round);
    buildBoard(round);
    // Needs the board, so it follows buildBoard(). A round under way may already have words found
    // by the players who joined.
    if (round.isUnderWay)
        markOwnedCells(*round.gameModel);

    controller_.cancelBoosters();
    buildFooter(round);
    if (round.checkForEnableBoostScore)
        round.checkForEnableBoostScore();

    // A real round offers no hooks: a last step left over from an earlier run would throw the player out of it.
    Managers::TutorialManager::HookTable hooks;
    // The hooks dereference the board and the footer, so both must have been built by now. In
    // other rounds the table stays empty.
    if (round.gameModel->gameType == Constants::Game_Types::Tutorial)
        hooks = visit.keep(add<GameSceneTutorial>(ui, {*board_, *footer_, mainPlayer_})).hooks();
    tutorial_.checkForTutorial(visit, name(), std::move(hooks));
}

void GameSceneClass::listen() {
    using namespace EventData;
    visit.listen([this](const Game_Time_Finished& event) { onTimeFinished(event); });
    visit.listen([this](const Game_Finished& event) { showResult(event); });
    visit.listen([this](const Offer_Special_Hint& offer) { offerSpecialHint(offer); });
    visit.on<Withdraw_Special_Hint>([this] { discard(specialHint_); });
}

void GameSceneClass::buildHeader(const Route& round) {
    // The start time is passed on just for a round already under way; otherwise the header gets
    // none.
    header_ = visit.keep(
        add<Views::GameSceneHeaderView>(ui, {.mainPlayer = mainPlayer_,
                                             .rankModel = *round.rankModel,
                                             .createdAt = round.isUnderWay ? round.gameModel->createdAt : std::nullopt,
                                             .gameDuration = round.gameModel->duration,
                                             .at = {ui.screen().width / 2, theme.gameSceneHeaderHeight / 2}}));
}

void GameSceneClass::buildBoard(const Route& round) {
    board_ = visit.keep(add<Views::BoardView>(ui, {.board = round.gameModel->boardModel,
                                                   .inputManagerObject = *round.inputManagerObject,
                                                   .playerId = mainPlayer_.id,
                                                   .at = {0, theme.gameSceneHeaderHeight}}));
}

void GameSceneClass::buildFooter(const Route& round) {
    // A game without boosters gets an empty map. The submit callback holds its own copy of the
    // input manager pointer, since the route reference is not captured.
    footer_ = visit.keep(add<Views::GameSceneFooterView>(
        ui, {.boosters = round.gameModel->Boosters.value_or(std::map<int, Models::BoostModel>()),
             .submit = [this, input = round.inputManagerObject] { input->didFinishSelection(mainPlayer_.id); },
             .requestBoost = std::bind_front(&Managers::GameController::requestBoost, &controller_),
             .at = {ui.screen().width / 2, ui.screen().height - theme.gameSceneFooterHeight / 2}}));
}

void GameSceneClass::markOwnedCells(const Models::GameModel& game) {
    for (const auto& [playerId, player] : game.joinedPlayers) {
        // A player who has not selected anything yet has no list at all.
        if (!player.selectedLetters)
            continue;
        // The player's own cells are passed without a colour, those of others with the colour code
        // of their owner.
        for (const auto& letter : *player.selectedLetters)
            board_->updateCellViewById(letter.id, player.isMe ? std::nullopt : std::optional(player.colorCode));
    }
}

void GameSceneClass::onTimeFinished(const EventData::Game_Time_Finished& event) {
    // No result will ever come for a tutorial round.
    const bool isTutorial = params<Route>().gameModel->gameType == Constants::Game_Types::Tutorial;
    // If the result is already there, nothing would turn the indicator off again: showResult()
    // does that once and ignores later events.
    if (event.mustShowActivityIndicator && !isTutorial && !result_)
        runtime().setActivityIndicator(true);
}

void GameSceneClass::offerSpecialHint(const EventData::Offer_Special_Hint& offer) {
    // A new offer replaces the one before it, so one dialogue at most is open.
    discard(specialHint_);
    specialHint_ = visit.keep(runtime().stage().aboveScenes().add<Views::SpecialHintDialogueView>(
        ui, {.callbackFunction = offer.callbackFunction, .cost = offer.cost, .wordLength = offer.wordLength}));
    specialHint_->setLeft(40);
    specialHint_->setTop(theme.gameSceneHeaderHeight / 4 + 10);
}

void GameSceneClass::showResult(const EventData::Game_Finished& event) {
    // result_ doubles as the sign that the round is over, so a repeated event neither stacks a
    // second result nor restarts the animations.
    if (result_)
        return;
    result_ =
        visit.keep(add<Views::GameResultView2>(ui, {.result = event, .mainPlayer = mainPlayer_, .words = words_}));
    // Starts with its top edge on the screen's bottom edge: on a screen 800 high, a result 600
    // high has its centre at 1100 and slides up to 400.
    result_->setPosition(ui.screen().width / 2, ui.screen().height + theme.resultViewHeight / 2);
    runtime().setActivityIndicator(false);
    header_->resetTimer();
    board_->finish();
    // The dialogue lives above the scenes, so moving the board away or fading the header would not
    // take it along.
    discard(specialHint_);

    constexpr std::string_view tag = "result";
    // Sent on arrival, so that the progress animation does not run while the result is still
    // sliding in.
    const auto arrived = [this] { runtime().dispatch(EventData::Show_ResultView_Progress_Animation{}); };
    result_->animate({.time = 500ms, .y = ui.screen().height / 2, .tag = tag, .onComplete = arrived});
    board_->animate({.time = 500ms, .y = -board_->height(), .tag = tag});
    header_->animate({.time = 400ms, .alpha = 0, .tag = tag});
    footer_->animate({.time = 400ms, .alpha = 0, .tag = tag});
}

} // namespace Scenes::SceneClasses
