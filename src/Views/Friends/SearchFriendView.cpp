#include "Views/Friends/SearchFriendView.h"

#include "Components/UIComponents/ThemedWidgets.h"
#include "Managers/Alerts.h"

namespace Views {

SearchFriendView::SearchFriendView(const Context& context, Managers::FriendshipManager& manager)
    : FriendTabView(context, manager,
                    {.listId = "search_result",
                     .emptyText = "جستجو نتیجه ای در بر نداشت",
                     .width = context.theme.friendSceneSecondTabbarViewWidth,
                     .headerHeight = context.theme.friendSceneSecondTabbarViewHeaderHeight,
                     .listHeight = context.theme.friendSceneSecondTabbarViewListHeight}),
      field_(Components::UIComponents::addTextField(
          *this, ui,
          {.id = "searchField",
           .size = {theme.friendSceneSearch, theme.friendSceneSearchButtonHeight - 10},
           .onSubmitted = [this] { searchButtonListener(); }})) {
    const double margin = 0.05 * header.width();
    placeOnHeader(field_, margin);
    placeOnHeader(addSearchButton("searchButton", [this] { searchButtonListener(); }),
                  margin + field_.width() + theme.friendSceneSecondTabbarViewGap);
    list.setTextField(field_);
}

void SearchFriendView::show() {
    FriendTabView::show();
    field_.setVisible(true);
    friendship.search(scope, {.query = field_.text(), .isSuggest = true}, showingPlayers());
}

void SearchFriendView::hide() {
    clear();
    FriendTabView::hide();
}

void SearchFriendView::searchButtonListener() {
    field_.endEditing();
    const std::string& query = field_.text();
    if (query.empty())
        warn("باید یه اسم وارد کنی!");
    else if (query.size() > Constants::Maximum_Name_Length)
        warn("اسم طولانی وارد کردی! اسم های کوتاه تر رو امتحان کن");
    else
        friendship.search(scope, {.query = query}, showingPlayers());
}

void SearchFriendView::warn(std::string warning) {
    clear();
    ui.alerts.showAlertOverlay({.title = "اخطار",
                                .contentText = std::move(warning),
                                .mustSetWidth = true,
                                .firstButtonAction = scope.guard([this] { field_.setVisible(true); })});
}

void SearchFriendView::clear() {
    field_.setText("");
    field_.setVisible(false);
    list.updateList({});
    emptyText.setVisible(false);
}

} // namespace Views
