/*
 * Draws the avatar, on a square image when a background is asked for.
 */
#include "Views/ProfileIndicatorView.h"

namespace Views {

ProfileIndicatorView::ProfileIndicatorView(const Context& context, const Params& params)
    : ParentView(context, params.at) {
    // The frame goes in first so that the avatar is drawn over it. Without a background, imageName
    // is not used.
    if (params.hasBackground)
        add<Image>({.path = params.imageName, .size = Size::square(params.frameSize)});
    add<Image>({.path = paths.Profile_Folder + "avatar_01.png",
                .size = Size{theme.avatarWidthScale, theme.avatarHeightScale} * params.frameSize});
}

} // namespace Views
