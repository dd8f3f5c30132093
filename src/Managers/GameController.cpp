/*
 * Takes the player from the request for a round, through the messages of its channel, to its end.
 * A join reply or the tutorial's snapshot goes to setupGame, which closes the previous round,
 * opens the new one and starts the helpers on it. From then on the channel's messages are dealt
 * out by type. A result, whether from the channel or from the result watch, goes through
 * finishGame, and both it and a leave end in cleanUpGame.
 */
#include "Managers/GameController.h"

#include "Managers/Alerts.h"
#include "Managers/BoosterManager.h"
#include "Managers/FriendshipManager.h"
#include "Managers/NetworkManager.h"
#include "Managers/Round/FreeHints.h"
#include "Managers/Round/JumpOffer.h"
#include "Managers/Round/Lobby.h"
#include "Managers/Round/Result.h"
#include "Managers/Round/ResultWatch.h"
#include "Managers/Round/ResumeCheck.h"
#include "Managers/Round/ScoreKeeper.h"
#include "Managers/Round/SpecialHints.h"
#include "Managers/Routes.h"

namespace Managers {

/// The round and those who work on it. Each starts its timers and listeners in the round's scope.
struct GameController::Crew {
    explicit Crew(const Round::Needs& needs) : round(needs), joining(needs.runtime) {}

    // Stands first because each helper is built from it, and from helpers declared above its own
    // line. Members are destroyed in reverse, so the state outlives them.
    Round::State round;
    Round::FreeHints freeHints{round};
    BoosterManager boosters{round, freeHints};
    Round::Lobby lobby{round, boosters};
    Round::ScoreKeeper scores{round, freeHints};
    Round::JumpOffer jump{round, scores};
    Round::SpecialHints specialHints{round};
    Round::ResumeCheck resume{round, lobby, scores};
    Round::ResultWatch resultWatch{round, resume};
    /// The request for a round. It ends with its reply, so that a doubled one starts nothing.
    Engine::Scope joining;
};

GameController::GameController(const Round::Needs& needs)
    : needs_(needs), crew_(std::make_unique<Crew>(needs)), scope_(needs.runtime) {
    // Here the round closes without an unsubscribe from its channel, unlike after a result or a
    // leave.
    scope_.on<EventData::Login_Started>([this] { cleanUpGame(true); });
}

GameController::~GameController() = default;

// The way in

void GameController::requestNewGame(bool withFriends, const std::optional<Replies::GameSnapshot>& tutorialGameData) {
    if (tutorialGameData)
        setupGame(*tutorialGameData, true);
    else if (withFriends)
        requestGameWithFriends();
    else
        join(Constants::Game_Types::Normal);
}

void GameController::requestGameWithFriends() {
    const auto findFriends = [this] { needs_.runtime.scenes().gotoScene(Scenes::FriendScene{.showSecondTab = true}); };
    const auto onList = [this, findFriends](const Replies::PlayerList& reply) {
        // Must come before join, which uses the same scope: cleared afterwards, it would drop the
        // join request as well.
        crew_->joining.clear();
        if (reply.players)
            return join(Constants::Game_Types::WithFriends);
        needs_.alerts.showAlertOverlay(Alerts::question(
            "خطا", "هنوز هیچ دوستی نداری! می‌خوای دوستات رو پیدا کنی؟", "آره",
            findFriends));
    };
    needs_.friendship.getFriendsList(crew_->joining, onList);
}

void GameController::join(Constants::Game_Types gameType) {
    needs_.network.request(crew_->joining, Requests::GameJoin{.gameType = gameType},
                           [this](const Replies::GameJoin& reply) { setupGame(reply, false); });
}

void GameController::setupGame(const Replies::GameSnapshot& snapshot, bool isTutorial) {
    crew_->joining.clear();
    // Checked before the cleanup, so that an unplayable snapshot leaves a round in progress as it
    // was.
    if (!Models::GameModel::isPlayable(snapshot))
        return needs_.alerts.showFailure(Round::unexpectedErrorText);

    Round::State& round = crew_->round;
    // Compared before open replaces the state. If round 7 is open and the snapshot is of 7 again,
    // its channel is kept; if the snapshot is of 8, the channel of 7 is unsubscribed.
    cleanUpGame(round.exists() && round.game->id == snapshot.id);
    round.open(snapshot, isTutorial);
    // A tutorial round has no channel subscription, no resume check and no result watch.
    if (!isTutorial) {
        needs_.network.subscribe(round.scope, round.channel(),
                                 [this](const Models::MessageData& message) { gameChannelMessageHandler(message); });
        crew_->resume.begin([this](const Replies::GameGetInfo& record) { crew_->resultWatch.onEnded(record); });
        crew_->resultWatch.begin([this](const Replies::GameResult& result) { finishGame(result); });
    }
    round.scope.on<EventData::Game_With_Friends_Left>([this] { leaveGame(); });
    crew_->boosters.addEventListenerForRelaeasingHintCells();
    crew_->scores.begin();
    crew_->jump.begin();
    crew_->freeHints.begin();
    crew_->lobby.begin(snapshot);
}

// During the round

void GameController::gameChannelMessageHandler(const Models::MessageData& message) {
    if (const auto* joined = message.as<Replies::GameJoin>()) {
        crew_->lobby.handleGameStatus(*joined, true);
    } else if (const auto* started = message.as<Replies::GameStart>()) {
        crew_->lobby.handleGameStatus(*started, false);
    } else if (const auto* left = message.as<Replies::GameLeave>()) {
        crew_->lobby.handleGameStatus(*left, true);
    } else if (const auto* word = message.as<Replies::GameNewWord>()) {
        crew_->scores.onNewWord(*word);
    } else if (const auto* hint = message.as<Replies::GameSpecialHint>()) {
        crew_->specialHints.onMessage(*hint);
    } else if (const auto* result = message.as<Replies::GameResult>()) {
        finishGame(*result);
    } else {
        // A message of none of the types above goes back to the network manager.
        needs_.network.passToSuccessCallback(message);
    }
}

void GameController::requestBoost(int boosterId, const std::function<void()>& tutorialCallback) {
    crew_->boosters.requestBoost(boosterId, tutorialCallback);
}

void GameController::cancelBoosters() {
    if (crew_->lobby.takeBoostersArmed())
        crew_->boosters.cancelBoostersAndTimers();
}

// The way out

void GameController::finishGame(const Replies::GameResult& result) {
    // The round is still open while its result is announced; only then is it closed.
    Round::announceResult(needs_, result);
    cleanUpGame();
}

void GameController::leaveGame() {
    const Round::State& round = crew_->round;
    needs_.network.request(round.scope, Requests::GameLeave{.gameId = round.game->id},
                           [this](const Replies::GameLeave&) {
                               // The round stays open until the server has answered, so leaving
                               // takes effect here and not at the request.
                               cleanUpGame();
                               needs_.runtime.scenes().gotoScene(Scenes::MainMenuScene{});
                           });
}

void GameController::cleanUpGame(bool keepChannel) {
    Round::State& round = crew_->round;
    // A second call, such as a leave after a result, finds no round and does nothing.
    if (!round.exists())
        return;
    // Comes before close, because the channel is asked of the open round. A tutorial round was
    // never subscribed and has nothing to undo.
    if (!keepChannel && !round.isTutorial)
        needs_.network.unsubscribe(round.channel());
    round.close();
    crew_->specialHints.withdraw();
    needs_.runtime.dispatch(EventData::Stop_Shaking_Hint_Button{});
}

} // namespace Managers
