/*
 * Adds two keys to the header of the shared tab, one for a game with friends and one for
 * invitations, and fills the list with the player's friends. Each key logs its touch before it
 * acts. The text for an empty list is governed from three places: the constructor, the reply to a
 * request and the removal of the last friend.
 */
#include "Views/Friends/FriendListView.h"

#include "Components/UIComponents/ButtonComponent.h"
#include "Data/Definitions/EventData.h"
#include "Engine/Scenes/SceneManager.h"
#include "Libs/FlurryLibrary.h"
#include "Managers/GameController.h"
#include "Managers/Routes.h"

namespace Views {

using Components::UIComponents::ButtonComponent;

FriendListView::FriendListView(const Context& context, Managers::FriendshipManager& manager,
                               Managers::GameController& game, Libs::FlurryLibrary& analytics)
    : FriendTabView(context, manager,
                    {.listId = "current_friend",
                     .emptyText = "هنوز دوستی نداری",
                     .width = context.theme.friendSceneFirstTabbarViewWidth,
                     .headerHeight = context.theme.friendSceneFirstTabbarViewHeaderHeight,
                     .listHeight = context.theme.friendSceneFirstTabbarViewListHeight,
                     .holdsOnlyFriends = true}),
      game_(game), analytics_(analytics) {
    // Both keys take their size from the header: one that is 100 high gives an invite key of 80 by
    // 80 and a game key of 136 by 80.
    const double keyHeight = 0.8 * header.height();
    placeOnHeader(add<ButtonComponent>(ui, {.id = "gameWithFriendsButton",
                                            .imageName = paths.FriendScene_Folder + "gameWithFriends.png",
                                            .size = {1.7 * keyHeight, keyHeight},
                                            .onRelease = [this] { playWithFriends(); }}),
                  keyMargin);
    add<ButtonComponent>(ui, {.id = "inviteButton",
                              .imageName = paths.Commons_Folder + "gift.png",
                              .size = Size::square(keyHeight),
                              .at = header.position(),
                              .onRelease = [this] { invite(); }});

    // The base class has hidden this text. Here it shows until a reply with players hides it.
    emptyText.setVisible(true);
    // A removal brings no new reply with players, so the list's own event has to bring the text
    // back.
    scope.on<EventData::All_Friends_Removed_By_Player>([this] { emptyText.setVisible(true); });
}

// The friends are asked for at each showing, so that those added in another tab since then are in
// the list.
void FriendListView::show() {
    FriendTabView::show();
    friendship.getFriendsList(scope, showingPlayers());
}

void FriendListView::playWithFriends() {
    analytics_.logEvent("Game With Friends Button Touched");
    game_.requestNewGame(/*withFriends=*/true);
}

void FriendListView::invite() {
    analytics_.logEvent("Invite Friends Button Touched in Friends Scene");
    runtime().scenes().showOverlay(Scenes::InviteOverlay{}, {.isModal = true, .fade = 200ms});
}

} // namespace Views
