/*
 * Builds one player's row and carries a touch on its key through an alert to a friendship request,
 * whose callback changes either the record or the row itself. The record is held by reference and
 * belongs to the list, so it must outlive the row. A row that leaves its list ends by sending its
 * position in an event, and the list then drops the record.
 */
#include "Views/Friends/FriendListRow.h"

#include "Data/Definitions/EventData.h"
#include "Engine/Widgets/ScrollView.h"
#include "Managers/Alerts.h"
#include "Managers/FriendshipManager.h"

#include <cmath>

namespace Views {

// Positions are measured from the row's centre. In a row of 600 by 100 the status picture is
// centred at x = 250 and the key at x = -250, each in a square as high as the row. The name may be
// 400 wide and ends at x = 200, so it meets neither.
FriendListRow::FriendListRow(const Context& context, const Params& params)
    : ParentView(context), friendData_(params.friendData), list_(params.list), scrollView_(params.scrollView) {
    const Size row{theme.friendListRowWidth, theme.friendListRowHeight};
    add<Image>({.path = paths.FriendScene_Folder + "rowBackground.png", .size = row});

    const bool isOnline = friendData_.status == Models::FriendModel::Status::Online;
    add<Image>({.path = paths.FriendScene_Folder + (isOnline ? "onStatus.png" : "offStatus.png"),
                .size = Size::square(row.height / 3),
                .at = {(row.width - row.height) / 2, 0}});
    add<Text>({.text = friendData_.name,
               .font = theme.fontSet.dinar,
               .size = theme.fontSizeSet.medium,
               .maxWidth = row.width - 2 * row.height})
        .setRight(row.width / 2 - row.height);
    buildActionArea();
}

void FriendListRow::placeAt(int position) {
    position_ = position;
    // The half puts the row's centre, not its top, in place: position 1 lies at 0.5 row heights
    // and position 3 at 2 * 1.2 + 0.5 = 2.9.
    setPosition(ui.screen().width / 2, ((position - 1) * pitch + 0.5) * theme.friendListRowHeight);
}

// Ends the wait that `leaveList` began, even if the row is removed before its animation is over.
// Other rows leave the indicator alone.
void FriendListRow::onRemoved() {
    if (isLeaving_)
        runtime().setActivityIndicator(false);
    ParentView::onRemoved();
}

void FriendListRow::buildActionArea() {
    const double side = theme.friendListRowHeight;
    const Point center{(side - theme.friendListRowWidth) / 2, 0};
    touchableAreaImage_ = &add<Image>({.path = actionImagePath(), .size = Size::square(side / 3), .at = center});

    // The touch area is three times as wide and high as the picture, so that the key is easier to
    // hit.
    auto& area = add<Rect>({.size = Size::square(side), .at = center});
    area.id = "friendAction" + friendData_.id;
    area.onTouch = [this, &area](const TouchEvent& touch) { return handleTouch(area, touch); };
}

bool FriendListRow::handleTouch(DisplayObject& area, const TouchEvent& touch) {
    if (touch.phase == TouchEvent::Phase::Began) {
        area.takeFocus();
        askForConfirmation();
    }
    // Each phase is handed on, not just the first, so that the scroll view can follow a drag that
    // starts on the key.
    scrollView_.takeSidewaysDrag(touch);
    return true;
}

// The request waits for the alert's first button. The alert is not part of the row and may outlast
// it, hence the guard by the row's scope.
void FriendListRow::askForConfirmation() {
    ui.alerts.showAlertOverlay(
        {.title = friendData_.isFriend ? "حذف دوست" : "درخواست دوستی",
         .contentText = friendData_.isFriend
                            ? "می‌خوای دوستت رو از لیست دوستات حذف کنی؟"
                            : "می‌خوای به دوستات اضافه‌اش کنی؟",
         .mustSetWidth = true,
         .firstButtonAction = scope.guard([this] { sendRequest(); }),
         .hasSecondButton = true});
}

// The record stays as it was until the callback comes, and so does the key's picture.
void FriendListRow::sendRequest() {
    if (!friendData_.isFriend)
        list_.friendship.add(scope, friendData_.id, [this] { setFriend(true); });
    else if (list_.holdsOnlyFriends)
        list_.friendship.remove(scope, friendData_.id, [this] { leaveList(); });
    else
        list_.friendship.remove(scope, friendData_.id, [this] { setFriend(false); });
}

void FriendListRow::setFriend(bool isFriend) {
    friendData_.isFriend = isFriend;
    touchableAreaImage_->setPath(actionImagePath());
}

void FriendListRow::leaveList() {
    isLeaving_ = true;
    // The wait goes on until the row is gone, so that no other is touched while the positions are about to change.
    runtime().setActivityIndicator(true);
    animate({.time = 300ms, .x = 0, .alpha = 0, .onComplete = [this] {
                 // The row goes before the event is sent, because the list answers the event by
                 // laying out its rows again.
                 removeSelf();
                 runtime().dispatch(EventData::Update_Friend_Position_On_List{.id = position_});
             }});
}

std::string FriendListRow::actionImagePath() const {
    return paths.FriendScene_Folder + (friendData_.isFriend ? "remove.png" : "add.png");
}

} // namespace Views
