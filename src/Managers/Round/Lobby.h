#pragma once

#include "Managers/Round/State.h"

namespace Managers {
class BoosterManager;
}

namespace Managers::Round {

/// Follows a round's status from the waiting scene through the count-down into the game scene.
class Lobby {
public:
    Lobby(State& round, BoosterManager& boosters) : round_(round), boosters_(boosters) {}

    /// Takes up a round that has just been opened.
    void begin(const Replies::GameSnapshot& snapshot);
    /// Opens the scene that fits the snapshot's status.
    void enter(const Replies::GameSnapshot& snapshot);
    /// Tells the waiting scene what has changed. Once the game has begun, nothing does.
    void handleGameStatus(const Replies::GameSnapshot& snapshot, bool refreshPlayers);

    void cancelCountDown() { countDown_.cancel(); }
    /// True once for each round that was counted in.
    bool takeBoostersArmed();

private:
    enum class Stage { Waiting, CountingDown, Playing };

    void takeOver(const Replies::GameSnapshot& snapshot, bool refreshPlayers);
    void startCountDown();
    void takeOwnedCells();
    void openGameScene(const std::function<void()>& checkForEnableBoostScore);

    State& round_;
    BoosterManager& boosters_;
    Stage stage_ = Stage::Waiting;
    bool areBoostersArmed_ = false;
    Engine::Handle countDown_;
};

} // namespace Managers::Round
