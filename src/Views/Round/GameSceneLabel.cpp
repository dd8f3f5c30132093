/*
 * Builds a frame, an icon over its left end and a text, then fits each new value into the room
 * between the icon and the frame's right edge.
 */
#include "Views/Round/GameSceneLabel.h"

#include "Utils/ToolBox/StringTools.h"

namespace Views {

GameSceneLabel::GameSceneLabel(const Context& context, const Params& params) : ParentView(context, {}, params.id) {
    constexpr double padding = 5;
    // Icon and frame are centred together. An icon 24 wide adds 12 to the total, so its left half
    // stands out of the frame.
    const double halfWidth = (theme.gameSceneLabelFrameWidth + params.iconSize.width / 2) / 2;
    add<Image>({.path = paths.Game_Scene_Folder + "labelFrame.png",
                .size = {theme.gameSceneLabelFrameWidth, theme.gameSceneLabelFrameHeight}})
        .setRight(halfWidth);
    auto& icon = add<Image>({.path = paths.Game_Scene_Folder + params.icon, .size = params.iconSize});
    icon.setLeft(-halfWidth);

    room_ = halfWidth - padding - icon.right();
    value_ = &add<Text>({.font = theme.fontSet.normal, .at = {icon.right() + room_ / 2, 0}});
    updateValue(params.value);
}

void GameSceneLabel::updateValue(std::string value) {
    value_->setText(std::move(value));
    Utils::ToolBox::StringTools::fixedTextSize(*value_, theme.fontSizeSet.medium, room_);
}

} // namespace Views
