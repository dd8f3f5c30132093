#pragma once

#include "Managers/FriendshipManager.h"
#include "Views/Friends/FriendListScrollView.h"

namespace Views {

/// What the three tabs of the friends scene share: a header with the back key, a list of players under it, and a text
/// for when there are none. It is laid out in content coordinates, and starts hidden.
class FriendTabView : public ParentView {
public:
    /// Shows the tab and asks the server for its players.
    virtual void show();
    virtual void hide();

protected:
    struct Look {
        std::string listId;
        std::string emptyText;
        double width = 0;
        double headerHeight = 0;
        double listHeight = 0;
        bool holdsOnlyFriends = false;
    };

    FriendTabView(const Context& context, Managers::FriendshipManager& manager, const Look& look);

    /// The callback that puts the players of a reply into the list.
    Managers::FriendshipManager::OnPlayers showingPlayers();
    /// Sets something on the header, this far from its right end.
    void placeOnHeader(DisplayObject& object, double margin) const;
    DisplayObject& addSearchButton(std::string buttonId, std::function<void()> onRelease);

    /// How far a key stands from the header's right end.
    static constexpr double keyMargin = 20;

    Managers::FriendshipManager& friendship;
    const Image& header;
    FriendListScrollView& list;
    Text& emptyText;
};

} // namespace Views
