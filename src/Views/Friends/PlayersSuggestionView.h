#pragma once

#include "Views/Friends/FriendTabView.h"

namespace Libs {
class FlurryLibrary;
}

namespace Views {

/// The tab of the players whom the server suggests as friends.
class PlayersSuggestionView : public FriendTabView {
public:
    PlayersSuggestionView(const Context& context, Managers::FriendshipManager& manager, Libs::FlurryLibrary& analytics);

    void show() override;

private:
    void requestSuggestions();
};

} // namespace Views
