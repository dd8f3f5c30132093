#pragma once

#include "Engine/Core/Scope.h"
#include "Managers/Round/Needs.h"
#include "Models/Replies.h"

namespace Models {
struct MessageData;
}

namespace Managers {

/// Runs the one current round, from the request for it to its result. It opens and closes the round and deals out the
/// messages of its channel; the classes of Managers::Round do one job each.
class GameController {
public:
    explicit GameController(const Round::Needs& needs);
    ~GameController();

    /// The one way into a round. With tutorial data the round starts at once, and without the server.
    void requestNewGame(bool withFriends = false, const std::optional<Replies::GameSnapshot>& tutorialGameData = {});
    /// What a booster's key does. With a tutorial callback the score boost is granted without the server.
    void requestBoost(int boosterId, const std::function<void()>& tutorialCallback = {});
    /// For the game scene when it is shown: a round that has just been counted in starts with both boosters ready.
    void cancelBoosters();
    /// Ends the round, if there is one, with its timers, offers and boost.
    void cleanUpGame(bool keepChannel = false);

private:
    struct Crew;

    void requestGameWithFriends();
    void join(Constants::Game_Types gameType);
    void setupGame(const Replies::GameSnapshot& snapshot, bool isTutorial);
    void finishGame(const Replies::GameResult& result);
    void leaveGame();
    void gameChannelMessageHandler(const Models::MessageData& message);

    const Round::Needs needs_;
    std::unique_ptr<Crew> crew_;
    Engine::Scope scope_;
};

} // namespace Managers
