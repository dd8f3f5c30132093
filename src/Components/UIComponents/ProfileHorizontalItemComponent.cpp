/*
 * Builds a row from right to left: the icon is placed against the frame, and the label's right
 * edge and greatest width follow from the icon. setValue then keeps the text against that edge.
 */
#include "Components/UIComponents/ProfileHorizontalItemComponent.h"

namespace Components::UIComponents {

ProfileHorizontalItemComponent::ProfileHorizontalItemComponent(const Views::Context& context, const Params& params)
    : ParentView(context, params.at, params.id),
      label_(add<Text>({.font = theme.fontSet.dinar,
                        .size = theme.profileHorizontalItemLabelFontSize,
                        .color = params.labelColor.value_or(theme.colorSet.white),
                        .at = {0, params.isEditable ? theme.profileHorizontalYOffSet : 0}})) {
    auto& frame = add<Image>(
        {.path = paths.Profile_Folder + "BackFrame.png",
         .size = {theme.profileHorizontalItemDefaultFrameWidth, theme.profileHorizontalItemDefaultFrameHeight}});
    // The label was added in the initializer list, before the frame, which would otherwise cover
    // it.
    frame.toBack();
    auto& icon = add<Image>({.path = paths.Profile_Folder + params.icon,
                             .size = Size::square(theme.profileHorizontalItemIconSize),
                             .at = label_.position()});
    icon.setRight(frame.right() - frame.width() / 10);

    // Must be known before setValue, which aligns the text by it.
    labelRight_ = icon.left() - theme.profileHorizontalLabelGap;
    label_.setMaxWidth(labelRight_ - frame.left() - theme.profileHorizontalLabelGap);
    setValue(params.value);
    if (params.isEditable && params.onTouchCallback)
        onTouchEnded(params.onTouchCallback);
}

void ProfileHorizontalItemComponent::setValue(std::string value) {
    label_.setText(std::move(value));
    // Texts differ in width, so the right edge has to be set again after each change.
    label_.setRight(labelRight_);
}

} // namespace Components::UIComponents
