/*
 * Sets the statistics in the quarters of a transparent frame, around a divider image, in the order
 * of the list.
 */
#include "Views/Profile/ProfileAchievementsView.h"

#include "Components/UIComponents/ProfileVerticalItemComponent.h"

namespace Views {

ProfileAchievementsView::ProfileAchievementsView(const Context& context,
                                                 const std::vector<Models::ProfileAchievementModel>& achievements,
                                                 Point at)
    : ParentView(context, at) {
    const auto& frame = add<Rect>({.size = {theme.profileAchievementsViewWidth, theme.profileAchievementsViewHeight},
                                   .fill = theme.profileAchievementsViewBackColor.withAlpha(0)});
    add<Image>({.path = paths.Profile_Folder + "divider.png", .size = {240, 150}});
    const double margin = ui.isAndroid() ? 12 : 8;
    // This is the centre of the bottom right item, and the other places mirror it. With a frame of
    // 300 by 200, items of 100 by 60 and a margin of 8 it is (100, 62), so the top left item
    // stands at (-100, -62).
    const Point corner{frame.right() - theme.profileVerticalItemWidth / 2,
                       frame.bottom() - theme.profileVerticalItemHeight / 2 - margin};

    // Indexes 0 and 1 fill the top row from left to right, and 2 and 3 the bottom row. The row
    // changes only once, at index 2, so the layout has places for four entries; a shorter list
    // leaves the last ones empty.
    for (std::size_t index = 0; index < achievements.size(); ++index) {
        const Models::ProfileAchievementModel& achievement = achievements[index];
        add<Components::UIComponents::ProfileVerticalItemComponent>(
            ui, {.icon = std::string(achievement.icon),
                 .label = std::string(achievement.label),
                 .value = achievement.value,
                 .iconSize = {achievement.iconWidth, achievement.iconHeight},
                 .at = {index % 2 == 0 ? -corner.x : corner.x, index < 2 ? -corner.y : corner.y}});
    }
}

} // namespace Views
