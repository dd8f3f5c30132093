/*
 * Server snapshots drive a stage that runs from Waiting through CountingDown to Playing, and the
 * stage decides what a status may still cause. Both entry points for snapshots, enter and
 * handleGameStatus, first merge the data into the shared round state through takeOver and then act
 * on it. The game scene opens either when the count-down timer fires or at once when the status is
 * already InGame. A round has to start with begin, which resets the stage that the other methods
 * test.
 */
#include "Managers/Round/Lobby.h"

#include "Libs/FlurryLibrary.h"
#include "Managers/BoosterManager.h"
#include "Managers/NetworkManager.h"
#include "Managers/Routes.h"
#include "Models/Amount.h"

#include <utility>

namespace Managers::Round {
namespace {

using Constants::Game_Status;

constexpr int rankWindowRows = 3;

} // namespace

// The stage is reset before enter runs, since enter shows the waiting scene only in
// Stage::Waiting. A stage left at Playing by an earlier round would keep the new one from being
// shown.
void Lobby::begin(const Replies::GameSnapshot& snapshot) {
    stage_ = Stage::Waiting;
    areBoostersArmed_ = false;
    round_.scope.on<EventData::Game_With_Friends_Started_By_Players>([this] {
        // The reply to the start request takes the same path as any other status; false leaves the
        // list of joined players as it is.
        round_.network.request(round_.scope, Requests::GameStart{.gameId = round_.game->id},
                               [this](const Replies::GameStart& reply) { handleGameStatus(reply, false); });
    });
    enter(snapshot);
}

void Lobby::enter(const Replies::GameSnapshot& snapshot) {
    // Merged first, so that a snapshot without a status is judged by the status the round already
    // had.
    takeOver(snapshot, true);
    const Game_Status status = round_.game->gameStatus;
    if (status == Game_Status::InGame) {
        takeOwnedCells();
        // The callback is handed over even when there are no boosts to resume, because its
        // presence alone makes openGameScene set isUnderWay.
        openGameScene(round_.scope.guard([this, boosts = snapshot.playerBoosters] {
            if (boosts)
                boosters_.resumeScoreBoost(*boosts);
        }));
    } else if (stage_ == Stage::Waiting && (status == Game_Status::Wait || status == Game_Status::ReadyToStart)) {
        // Out of reach during a count-down, so entering again then neither leaves the current
        // scene nor restarts the timer.
        round_.runtime.scenes().gotoScene(Scenes::WaitingScene{.gameModel = round_.game});
        if (status == Game_Status::ReadyToStart)
            startCountDown();
    }
}

void Lobby::handleGameStatus(const Replies::GameSnapshot& snapshot, bool refreshPlayers) {
    const bool isReady = snapshot.gameStatus == Game_Status::ReadyToStart;
    // A snapshot without a status matches neither value and is dropped here, before any of its
    // data is merged.
    if (stage_ == Stage::Playing || !(isReady || snapshot.gameStatus == Game_Status::Wait))
        return;
    takeOver(snapshot, refreshPlayers);

    const Models::GameModel& game = *round_.game;
    if (!isReady) {
        round_.runtime.dispatch(EventData::Player_Joined_To_Game{game.joinedPlayers, game.getNumberOfJoinedPlayers()});
    } else if (stage_ == Stage::Waiting) {
        // A repeated ReadyToStart during the count-down still updates the round above, but is not
        // announced again and starts no second timer.
        round_.runtime.dispatch(
            EventData::Ready_To_Start_Game{game.joinedPlayers, game.gameType == Constants::Game_Types::WithFriends});
        startCountDown();
    }
}

bool Lobby::takeBoostersArmed() {
    return std::exchange(areBoostersArmed_, false);
}

void Lobby::takeOver(const Replies::GameSnapshot& snapshot, bool refreshPlayers) {
    Models::GameModel& game = *round_.game;
    // An absent field means "unchanged", here and for the players and the jump cost below.
    game.gameStatus = snapshot.gameStatus.value_or(game.gameStatus);
    if (refreshPlayers && snapshot.joinedPlayers)
        game.joinedPlayers = Models::GameModel::setupJoinedPlayers(snapshot.joinedPlayers, round_.mainPlayer.id);
    if (snapshot.jumpCost)
        round_.mainPlayer.jumpCost = Models::toAmount(snapshot.jumpCost);
}

void Lobby::startCountDown() {
    stage_ = Stage::CountingDown;
    // Set on the count-down path alone: a round entered while InGame resumes its boosts instead.
    areBoostersArmed_ = true;
    round_.analytics.logEvent("Game Started");
    // The empty function makes isUnderWay false, which marks a fresh start.
    countDown_ = round_.scope.after(Constants::Game_Preparation_Time, [this] { openGameScene({}); });
}

void Lobby::takeOwnedCells() {
    for (const auto& [id, player] : round_.game->joinedPlayers) {
        if (!player.selectedLetters)
            continue;
        for (const auto& letter : *player.selectedLetters) {
            const auto cell = round_.cells.find(letter.id);
            if (cell == round_.cells.end())
                continue;
            cell->second.ownerId = letter.ownerId;
            // Accumulated with |=, so that an opponent visited later in the loop does not clear
            // what the player's own letter has set.
            round_.mainPlayer.hasSelectedWord |= player.isMe;
        }
    }
}

/// The rank table is filled only now, since players may come and go until the last moment.
void Lobby::openGameScene(const std::function<void()>& checkForEnableBoostScore) {
    stage_ = Stage::Playing;
    // An InGame status can get here while the timer still runs; left alone, it would open the
    // scene a second time.
    countDown_.cancel();
    round_.rankModel->updateRankModel(round_.game->joinedPlayers);
    round_.rankModel->fillUpTo(rankWindowRows);
    round_.runtime.scenes().gotoScene(Scenes::GameScene{.gameModel = round_.game,
                                                        .rankModel = round_.rankModel,
                                                        .inputManagerObject = &round_.input,
                                                        .isUnderWay = checkForEnableBoostScore != nullptr,
                                                        .checkForEnableBoostScore = checkForEnableBoostScore});
}

} // namespace Managers::Round
