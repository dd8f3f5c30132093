/*
 * Puts a back key and a share key of the same size at the two ends of a transparent frame.
 */
#include "Views/Profile/ProfileFooterView.h"

#include "Components/UIComponents/ThemedWidgets.h"

namespace Views {

using namespace Components::UIComponents;

ProfileFooterView::ProfileFooterView(const Context& context, const Params& params) : ParentView(context, params.at) {
    const auto& frame = add<Rect>({.size = params.size, .fill = theme.profileFooterColor.withAlpha(0)});
    const Size key{theme.profileFooterButtonWidth, theme.profileFooterButtonHeight};

    auto& back = addBackButton(*this, ui, key);
    auto& share = add<ButtonComponent>(ui, {.id = "shareButton",
                                            .imageName = paths.Profile_Folder + "ShareButton.png",
                                            .size = key,
                                            .onRelease = params.onShare});
    // The keys' outer edges are aligned, not their centres: in a frame 300 wide with a margin of
    // 10, the back key begins at -140 and the share key ends at 140.
    back.setLeft(frame.left() + theme.profileFooterButtonMargin);
    share.setRight(frame.right() - theme.profileFooterButtonMargin);
}

} // namespace Views
