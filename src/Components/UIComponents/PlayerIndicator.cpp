/*
 * Lays out one numbered place and switches it between taken and free. The constructor, setValue
 * and clear all go through the same two steps: showPlace sets the picture, number and name, and
 * useColorsOf sets the text colours. The widgets are children created once and changed in place.
 */
#include "Components/UIComponents/PlayerIndicator.h"

#include "Utils/ToolBox/StringTools.h"
#include "Views/FitText.h"

namespace Components::UIComponents {

PlayerIndicator::PlayerIndicator(const Views::Context& context, const Params& params)
    : ParentView(context, params.at),
      frame_(add<Image>({.path = paths.WaitingScene_Folder + "nameIndicator.png",
                         .size = {theme.waitingSceneNameFrameWidth, theme.waitingSceneNameFrameHeight}})),
      name_(add<Text>({.font = theme.fontSet.dinar})),
      square_(add<Rect>({.size = Size::square(theme.playerIndicatorImageSizeRatio * ui.screen().width)})),
      number_(add<Text>({.font = theme.fontSet.dinar, .size = theme.fontSizeSet.veryBig})) {
    // The frame and the square are centred as one block with a gap of 10. Heights of 30 and 60
    // make 100: the frame spans -50 to -20, the square -10 to 50.
    const double totalHeight = square_.height() + 10 + frame_.height();
    frame_.setTop(-totalHeight / 2);
    square_.setBottom(totalHeight / 2);
    name_.setY(frame_.y());
    number_.setY(square_.y());
    showPlace(params.index, params.name, params.isEnabled);
    useColorsOf(params.index);
}

void PlayerIndicator::setValue(int index, const std::string& name) {
    showPlace(index, name, true);
    useColorsOf(index);
}

void PlayerIndicator::clear(int index) {
    showPlace(index, std::string(Constants::Default_Player_Indicator_Name), false);
    useColorsOf(std::nullopt);
}

void PlayerIndicator::showPlace(int index, const std::string& name, bool isTaken) {
    square_.setImage(paths.WaitingScene_Folder + (isTaken ? "PlayerIndicator.png" : "PlayerIndicatorDisabled.png"));
    number_.setText(convertEnglishNumberToPersian(index));

    name_.setText(name);
    // Back to the full size before fitting, as the fit for an earlier, longer name may have left a
    // smaller one.
    name_.setFontSize(theme.fontSizeSet.normal);
    Views::fitText(name_, frame_.width() - 8);
}

/// The disabled colours, without a place or for one that the theme has no colours for.
void PlayerIndicator::useColorsOf(std::optional<int> index) {
    // Place 1 reads element 0. The signed std::ssize keeps the comparison with an int free of
    // unsigned conversion, so 0 and negative places fail the test as they should.
    const bool hasColors = index && *index >= 1 && *index <= std::ssize(theme.playersNameColorsOnWaitingScene);
    name_.setColor(hasColors ? theme.playersNameColorsOnWaitingScene[*index - 1]
                             : theme.disabledPlayerIndicatorNameLabelColor);
    number_.setColor(hasColors ? theme.playerOrderLabelColorOnWaitingScene[*index - 1]
                               : theme.disabledPlayerIndicatorOrderLableColor);
}

} // namespace Components::UIComponents
