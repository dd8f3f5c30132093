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
    if (params.holdsOnlyFriends)
        scope.listen([this](const EventData::Update_Friend_Position_On_List& event) { closeGap(event.id); });
}

void FriendListScrollView::updateList(const std::vector<Models::FriendModel>& friends) {
    rows_.clear();
    scrollView_.content().removeChildren();
    for (const Models::FriendModel& player : friends) {
        rows_.push_back(&scrollView_.content().add<FriendListRow>(
            ui, {.friendData = player, .list = list_, .scrollView = scrollView_}));
    }
    layOutRows();
    scrollView_.scrollTo({});
}

void FriendListScrollView::closeGap(int position) {
    rows_.erase(rows_.begin() + position - 1);
    layOutRows();
    scrollView_.settle();
    if (rows_.empty())
        runtime().dispatch(EventData::All_Friends_Removed_By_Player{});
}

void FriendListScrollView::layOutRows() {
    constexpr double bottomMargin = 10;
    int position = 0;
    for (FriendListRow* row : rows_)
        row->placeAt(++position);
    scrollView_.setScrollSize({0, rows_.empty() ? 0 : rows_.back()->bottom() + bottomMargin});
}

} // namespace Views
