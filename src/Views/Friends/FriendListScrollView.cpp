/*
 * Keeps the records of a list in `friends_` and has the scroll view make rows from them by index.
 * The rows refer straight into that vector, so a change to it must be followed by `layOutRows`. A
 * new list also goes back to the top, whereas a removal keeps the place.
 */
#include "Views/Friends/FriendListScrollView.h"

#include "Data/Definitions/EventData.h"
#include "Engine/Widgets/ScrollView.h"

namespace Views {

FriendListScrollView::FriendListScrollView(const Context& context, const Params& params)
    : ParentView(context, {}, params.id), list_{.friendship = params.friendship,
                                                .holdsOnlyFriends = params.holdsOnlyFriends},
      scrollView_(add<Engine::ScrollView>({.size = params.size,
                                           .background = theme.friendListScrollViewBackgroundColor.withAlpha(0),
                                           .scrolling = {.isHorizontal = false}})) {
    // Other lists must not listen: the event carries a bare position, and they would erase a
    // record of their own for it.
    if (params.holdsOnlyFriends)
        scope.listen([this](const EventData::Update_Friend_Position_On_List& event) { closeGap(event.id); });
}

void FriendListScrollView::updateList(std::vector<Models::FriendModel> friends) {
    friends_ = std::move(friends);
    scrollView_.scrollTo({});
    layOutRows();
}

// The position counts from 1 and must be that of a present record: 1 erases the first.
void FriendListScrollView::closeGap(int position) {
    friends_.erase(friends_.begin() + position - 1);
    layOutRows();
    scrollView_.settle();
    if (friends_.empty())
        runtime().dispatch(EventData::All_Friends_Removed_By_Player{});
}

/// Every row is made again, since each shows the record at its position.
void FriendListScrollView::layOutRows() {
    constexpr double bottomMargin = 10;
    const double pitch = FriendListRow::pitch * theme.friendListRowHeight;
    scrollView_.setRows(
        {.pitch = pitch, .count = friends_.size(), .make = [this](Group& rows, std::size_t index) -> DisplayObject& {
             auto& row =
                 rows.add<FriendListRow>(ui, {.friendData = friends_[index], .list = list_, .scrollView = scrollView_});
             row.placeAt(static_cast<int>(index) + 1);
             return row;
         }});
    // The last row has no gap below it. Three rows of height 100 have a pitch of 120, which gives
    // 360 - 120 + 100 + 10 = 350.
    const double rowsHeight = static_cast<double>(friends_.size()) * pitch;
    scrollView_.setScrollSize(
        {0, friends_.empty() ? 0 : rowsHeight - pitch + theme.friendListRowHeight + bottomMargin});
}

} // namespace Views
