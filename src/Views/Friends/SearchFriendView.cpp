/*
 * Searches for players by the text of a field, which can be sent from the field itself or with the
 * key beside it. Both end in `searchButtonListener`, which checks the text and either warns or
 * asks the server. Showing the tab starts a search of its own, marked as a suggestion, and hiding
 * it clears the field, the list and the text for no results.
 */
#include "Views/Friends/SearchFriendView.h"

#include "Components/UIComponents/ThemedWidgets.h"
#include "Engine/Scenes/SceneManager.h"
#include "Managers/Alerts.h"

namespace Views {

SearchFriendView::SearchFriendView(const Context& context, Managers::FriendshipManager& manager)
    : FriendTabView(context, manager,
                    {.listId = "search_result",
                     .emptyText = "جستجو نتیجه‌ای در بر نداشت",
                     .width = context.theme.friendSceneSecondTabbarViewWidth,
                     .headerHeight = context.theme.friendSceneSecondTabbarViewHeaderHeight,
                     .listHeight = context.theme.friendSceneSecondTabbarViewListHeight}),
      field_(Components::UIComponents::addTextField(
          *this, ui,
          {.id = "searchField",
           .size = {theme.friendSceneSearch, theme.friendSceneSearchButtonHeight - 10},
           .onSubmitted = [this] { searchButtonListener(); }})) {
    // The key stands to the left of the field. With a margin of 30, a field 300 wide and a gap of
    // 10, its right edge is 340 from the header's right end.
    const double margin = 0.05 * header.width();
    placeOnHeader(field_, margin);
    placeOnHeader(addSearchButton("searchButton", [this] { searchButtonListener(); }),
                  margin + field_.width() + theme.friendSceneSecondTabbarViewGap);
    // The field gives way to an alert. A notice may replace that alert, so its buttons cannot bring the field back.
    scope.eachFrame([this](Engine::Duration) { field_.setVisible(runtime().scenes().currentOverlayName().empty()); });
}

void SearchFriendView::show() {
    FriendTabView::show();
    // Since `hide` empties the field, the query is normally empty here, which
    // `searchButtonListener` would refuse.
    friendship.search(scope, {.query = field_.text(), .isSuggest = true}, showingPlayers());
}

void SearchFriendView::hide() {
    clear();
    FriendTabView::hide();
}

void SearchFriendView::searchButtonListener() {
    field_.endEditing();
    const std::string& query = field_.text();
    // A text of exactly the maximum length is still sent.
    if (query.empty())
        warn("باید یه اسم وارد کنی!");
    else if (query.size() > Constants::Maximum_Name_Length)
        warn("اسم طولانی وارد کردی! اسم‌های کوتاه‌تر رو امتحان کن");
    else
        friendship.search(scope, {.query = query}, showingPlayers());
}

// The refused text and the earlier results are gone before the alert opens, so the player starts
// afresh after it.
void SearchFriendView::warn(std::string warning) {
    clear();
    ui.alerts.showAlertOverlay({.title = "اخطار", .contentText = std::move(warning), .mustSetWidth = true});
}

void SearchFriendView::clear() {
    field_.setText("");
    list.updateList({});
    // `updateList` does not touch this text, so one left by a search without results has to be
    // hidden here.
    emptyText.setVisible(false);
}

} // namespace Views
