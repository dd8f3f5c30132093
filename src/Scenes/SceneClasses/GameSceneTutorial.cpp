/*
 * Carries out the tutorial's steps on a live round by switching the board and the footer's buttons
 * on and off and pointing at what comes next. The tutorial calls in through the table from
 * hooks(), and each step reports back by calling its done callback. Steps that wait for the player
 * park that callback in heldStep_, where a touched cell or a new word releases it; the others pass
 * it to the footer or call it themselves. There is room for one held step at a time.
 */
#include "Scenes/SceneClasses/GameSceneTutorial.h"

#include "Engine/Scenes/SceneManager.h"
#include "Managers/Loaders/PlayerLoader.h"
#include "Managers/Routes.h"
#include "Models/PlayerModel.h"
#include "Views/Round/BoardView.h"
#include "Views/Round/GameSceneFooterView.h"
#include "Views/Tutorial/TutorialWordCounterIndicator.h"

#include <algorithm>
#include <utility>

namespace Scenes::SceneClasses {

using Models::BoostModel;

GameSceneTutorial::GameSceneTutorial(const Views::Context& context, const Params& params)
    : ParentView(context), board_(params.board), footer_(params.footer), mainPlayer_(params.mainPlayer) {
    scope.listen([this](const EventData::Tutorial_New_Cell_Touched& event) { onPointedCellTouched(event.id); });
    scope.on<EventData::Tutorial_New_Word>([this] { countWord(); });
}

Managers::TutorialManager::HookTable GameSceneTutorial::hooks() {
    namespace Hooks = Data::TutorialData2::Hooks;
    using Self = GameSceneTutorial;
    // Binds the method to this view and ties the call to the view's scope, as the table is handed
    // to the tutorial manager.
    const auto hook = [this](auto method) { return scope.guard(std::bind_front(method, this)); };
    return {{Hooks::animateWordOnTutorial, hook(&Self::animateWordOnTutorial)},
            {Hooks::animateSubmitButtonOnTutorial, hook(&Self::animateSubmitButtonOnTutorial)},
            {Hooks::waitUntilSelectingSecondWord, hook(&Self::waitUntilSelectingSecondWord)},
            {Hooks::pointAtScoreBoosterButton, hook(&Self::pointAtScoreBoosterButton)},
            {Hooks::waitForSubmitingLastWord, hook(&Self::waitForSubmitingLastWord)},
            {Hooks::gotoMainMenuScene, hook(&Self::gotoMainMenuScene)}};
}

// Tracing a given word

void GameSceneTutorial::animateWordOnTutorial(const Step& step, Done done) {
    // Set before pointing starts, because pointAtLetter() reads the cells and finishes the held
    // step when there are none left.
    cellIds_ = step.cellIds;
    heldStep_ = std::move(done);
    board_.setBoardEnabled(false);
    footer_.setButtonsEnabled("checkButton", false);
    setBoostersEnabled(false);
    board_.highlightWord(cellIds_);
    pointAtLetter(0);
}

void GameSceneTutorial::onPointedCellTouched(int cellId) {
    const auto found = std::ranges::find(cellIds_, cellId);
    // Moves on to the letter after the touched one. For the cells 7, 12 and 5, touching 12 gives
    // position 2 and points at 5; touching 5 gives 3, past the end, which completes the word. A
    // cell outside the word gives position 1.
    pointAtLetter(found == cellIds_.end() ? 1 : static_cast<std::size_t>(found - cellIds_.begin()) + 1);
}

void GameSceneTutorial::pointAtLetter(std::size_t position) {
    if (position < cellIds_.size()) {
        board_.pointAtCell(cellIds_[position]);
        return;
    }
    // The whole word is traced: the board is locked so that the selection stays as it is, and the
    // check button opens for the step that follows.
    board_.setBoardEnabled(false);
    board_.removeHighlight(cellIds_);
    footer_.setButtonsEnabled("checkButton", true);
    finishHeldStep();
}

void GameSceneTutorial::animateSubmitButtonOnTutorial(const Step&, Done done) {
    footer_.pointAtCheckButton(std::move(done));
}

// Finding three words alone

void GameSceneTutorial::waitUntilSelectingSecondWord(const Step&, Done done) {
    // Count and counter start afresh together, so a repeated step does not go on from an old
    // number.
    wordCount_ = 0;
    heldStep_ = std::move(done);
    setBoostersEnabled(false);
    discard(wordCounter_);
    wordCounter_ =
        add<Views::TutorialWordCounterIndicator>(ui, Point{ui.screen().width / 2, theme.gameSceneHeaderHeight / 2});
}

void GameSceneTutorial::pointAtScoreBoosterButton(const Step&, Done done) {
    board_.setBoardEnabled(false);
    footer_.setBoosterEnabled(BoostModel::scoreBoostId, true);
    footer_.setBoosterEnabled(BoostModel::hintBoostId, false);
    footer_.pointAtBoostButton(std::move(done));
}

void GameSceneTutorial::waitForSubmitingLastWord(const Step&, Done done) {
    heldStep_ = std::move(done);
    setBoostersEnabled(false);
    board_.setBoardEnabled(true);
    // The word counter is a child of this view and comes to the front with it.
    toFront();
}

void GameSceneTutorial::countWord() {
    // Words found outside the counting steps are ignored.
    if (!wordCounter_)
        return;
    wordCounter_->setIndicator(++wordCount_);
    if (wordCount_ == Views::TutorialWordCounterIndicator::wordCount)
        wordCounter_->removeSelf();
    // The first word just moves the counter. The second releases the step from
    // waitUntilSelectingSecondWord(), and a later one the step from waitForSubmitingLastWord(),
    // hence "at least" rather than "equal".
    if (wordCount_ >= 2)
        finishHeldStep();
}

// Leaving

void GameSceneTutorial::gotoMainMenuScene(const Step& step, const Done& done) {
    if (step.isFinished) {
        setBoostersEnabled(true);
        mainPlayer_.hasSelectedWord = false;
    }
    // A tutorial left before its end does not count the player as new, and the name is not looked
    // at then.
    const bool isNewPlayer = step.isFinished && Managers::Loaders::PlayerLoader::checkPlayerName(mainPlayer_);
    runtime().scenes().gotoScene(MainMenuScene{.params = MainMenuScene::Params{.isNewPlayer = isNewPlayer}});
    done();
}

void GameSceneTutorial::setBoostersEnabled(bool isEnabled) {
    footer_.setBoosterEnabled(BoostModel::scoreBoostId, isEnabled);
    footer_.setBoosterEnabled(BoostModel::hintBoostId, isEnabled);
}

// Does nothing when no step is held, so callers need not check, and a step cannot be finished
// twice.
void GameSceneTutorial::finishHeldStep() {
    // Taken out first, since the next step may start at once and hold its own.
    if (const Done done = std::exchange(heldStep_, nullptr))
        done();
}

} // namespace Scenes::SceneClasses
