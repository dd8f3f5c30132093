/*
 * Asks the server for suggestions whenever the tab is shown and whenever the key on the header is
 * released. Both ways meet in `requestSuggestions`, but only the key is logged.
 */
#include "Views/Friends/PlayersSuggestionView.h"

#include "Libs/FlurryLibrary.h"

namespace Views {

PlayersSuggestionView::PlayersSuggestionView(const Context& context, Managers::FriendshipManager& manager,
                                             Libs::FlurryLibrary& analytics)
    : FriendTabView(context, manager,
                    {.listId = "player_suggestion",
                     .emptyText = "کسی برای پیشنهاد یافت نشد.",
                     .width = context.theme.friendSceneThirdTabbarViewWidth,
                     .headerHeight = context.theme.friendSceneThirdTabbarViewHeaderHeight,
                     .listHeight = context.theme.friendSceneThirdTabbarViewListHeight}) {
    // The key's callback keeps a reference to the analytics, which must therefore outlive the tab.
    const auto refresh = [this, &analytics] {
        analytics.logEvent("More Player Suggestion For FriendShip Button Touched");
        requestSuggestions();
    };
    placeOnHeader(addSearchButton("refreshButton", refresh), keyMargin);
}

void PlayersSuggestionView::show() {
    FriendTabView::show();
    requestSuggestions();
}

void PlayersSuggestionView::requestSuggestions() {
    // A reply replaces the suggestions on show; it does not add to them.
    friendship.getFriendshipSuggestionList(scope, showingPlayers());
}

} // namespace Views
