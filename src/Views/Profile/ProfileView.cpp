/*
 * Stacks the three parts of the profile at heights that are fractions of the screen's height.
 */
#include "Views/Profile/ProfileView.h"

#include "Models/PlayerModel.h"
#include "Views/Profile/ProfileAchievementsView.h"
#include "Views/Profile/ProfileCustomizableView.h"
#include "Views/Profile/ProfileFooterView.h"

namespace Views {

ProfileView::ProfileView(const Context& context, const Params& params) : ParentView(context, params.at, params.id) {
    const double screenHeight = ui.screen().height;
    // The offsets count from this view's own position, not from the screen's top. With a screen
    // 1000 high and a ratio of 0.2, this part's middle is 202 below the view's origin.
    add<ProfileCustomizableView>(ui, params.player, Point{0, screenHeight * theme.profileCustomizableViewYRatio + 2});
    add<ProfileAchievementsView>(ui, params.player.achievements,
                                 Point{0, screenHeight * theme.profileAchievementViewYRatio});
    add<ProfileFooterView>(ui, {.size = {theme.profileFooterViewWidth, theme.profileFooterViewHeight},
                                .at = {0, screenHeight * theme.profileFooterViewYRatio},
                                .onShare = params.onShare});
}

} // namespace Views
