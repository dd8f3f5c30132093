/*
 * Stacks an icon, a label and a value around the tile's centre, all in the constructor. The label
 * keeps the default position and the other two are placed from there: the value from the label's
 * bottom edge, the icon from the tile's height.
 */
#include "Components/UIComponents/ProfileVerticalItemComponent.h"

#include "Utils/ToolBox/StringTools.h"

namespace Components::UIComponents {

ProfileVerticalItemComponent::ProfileVerticalItemComponent(const Views::Context& context, const Params& params)
    : ParentView(context, params.at, params.label) {
    // A given size replaces both of the theme's measures, never just one.
    const Size tile = params.size.value_or(Size{theme.profileVerticalItemWidth, theme.profileVerticalItemHeight});
    // Unseen, it still gives the tile its size.
    add<Image>({.path = paths.Profile_Folder + "VerticalItemBack.png", .size = tile}).setVisible(false);

    const auto& label = add<Text>({.text = params.label,
                                   .font = params.labelFont.value_or(theme.fontSet.dinar),
                                   .size = params.labelFontSize.value_or(theme.profileVerticalItemLabelFontSize),
                                   .color = params.labelColor.value_or(theme.profileVerticalFontColor)});
    add<Text>({.text = convertEnglishNumberToPersian(params.value),
               .font = params.valueFont.value_or(theme.fontSet.dinar),
               .size = params.valueFontSize.value_or(theme.fontSizeSet.medium),
               .color = params.valueColor.value_or(theme.profileVerticalValueFontColor),
               .maxWidth = tile.width})
        .setTop(label.bottom() + theme.profileVerticalItemValueGap);
    // The icon's bottom edge lies a ninth of the height above the centre: 10 for a tile 90 high.
    add<Image>({.path = paths.Profile_Folder + params.icon, .size = params.iconSize}).setBottom(-tile.height / 9);
}

} // namespace Components::UIComponents
