/*
 * Stacks the rank, level and mood rows along the right edge of a transparent frame and puts the
 * avatar at its left, beside the middle row. The rank and the level are read once, when the view
 * is built. The mood's row alone follows later changes, through an event, and a touch on it opens
 * the overlay of moods.
 */
#include "Views/Profile/ProfileCustomizableView.h"

#include "Components/UIComponents/ProfileHorizontalItemComponent.h"
#include "Components/UIComponents/ThemedWidgets.h"
#include "Data/Definitions/EventData.h"
#include "Data/MoodsData.h"
#include "Engine/Scenes/SceneManager.h"
#include "Managers/Routes.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/StringTools.h"

namespace Views {

using Row = Components::UIComponents::ProfileHorizontalItemComponent;

ProfileCustomizableView::ProfileCustomizableView(const Context& context, const Models::PlayerModel& player, Point at)
    : ParentView(context, at) {
    const auto& frame = add<Rect>({.size = {theme.profileCustomizableViewWidth, theme.profileCustomizableViewHeight},
                                   .fill = theme.profileCustomizableViewBackColor.withAlpha(0)});

    auto& rank = add<Row>(ui, {.id = "rankRow",
                               .icon = "RankIcon.png",
                               .value = player.rank ? convertEnglishNumberToPersian(*player.rank) : "-"});
    auto& level =
        add<Row>(ui, {.id = "levelRow", .icon = "LevelIcon.png", .value = convertEnglishNumberToPersian(player.level)});
    auto& mood =
        add<Row>(ui, {.id = "moodRow",
                      .icon = "MoodIcon.png",
                      .value = Data::moodAt(player.mood).label,
                      .isEditable = true,
                      .onTouchCallback = [this] { runtime().scenes().showOverlay(Scenes::SetMoodOverlay{}); }});
    placeRow(rank, 1);
    placeRow(level, 2);
    placeRow(mood, 3);
    // The row is a child of this view and the listener ends with the view's scope, so the captured
    // reference lasts as long as it is needed. The event's mood is shown as it comes, while the
    // player's goes through moodAt.
    scope.listen([&mood](const EventData::Mood_Updated& event) { mood.setValue(event.mood); });

    // This has to follow placeRow, since it takes the position that the level's row has been
    // given.
    Components::UIComponents::addAvatar(*this, ui, frame.height() * theme.profileIndicatorSizeRatioInProfileView,
                                        level.position())
        .setLeft(frame.left() + theme.profileCustomizableViewIconMargin);
}

void ProfileCustomizableView::placeRow(DisplayObject& row, int number) const {
    const double frameHeight = theme.profileCustomizableViewHeight;
    // The height is shared out among four rows, though three are placed. With a frame of 200 and
    // rows of 30 the gap is (200 - 120) / 4 = 20, and the rows' bottoms are at -50, 0 and 50,
    // which leaves the fourth place free at the foot.
    const double gap = (frameHeight - 4 * row.height()) / 4;
    row.setRight(theme.profileCustomizableViewWidth / 2);
    row.setBottom(-frameHeight / 2 + number * (gap + row.height()));
}

} // namespace Views
