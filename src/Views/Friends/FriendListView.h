#pragma once

#include "Views/Friends/FriendTabView.h"

namespace Libs {
class FlurryLibrary;
}
namespace Managers {
class GameController;
}

namespace Views {

/// The tab of the player's friends, with the keys that start a game with them and that invite more.
class FriendListView : public FriendTabView {
public:
    FriendListView(const Context& context, Managers::FriendshipManager& manager, Managers::GameController& game,
                   Libs::FlurryLibrary& analytics);

    void show() override;

private:
    void playWithFriends();
    void invite();

    Managers::GameController& game_;
    Libs::FlurryLibrary& analytics_;
};

} // namespace Views
