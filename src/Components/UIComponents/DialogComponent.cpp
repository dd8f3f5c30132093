/*
 * Builds a speech bubble around a wrapped text, then unfolds it on showing and folds it away on
 * hiding.
 */
#include "Components/UIComponents/DialogComponent.h"

#include "Engine/Widgets/NineSliceButton.h"

namespace Components::UIComponents {
namespace {

constexpr double bubbleWidth = 180;
constexpr double tailHeight = 7;
constexpr double foldedScale = 0.2;

Engine::ImageSheet bubbleSheet(std::string path) {
    Engine::ImageSheet sheet{.path = std::move(path), .size = {153, 110}};
    // These cuts leave 40-unit borders around a middle of 73 by 30. Frames are listed row by row
    // from the top left, so the fifth, {40, 40, 113, 70}, is the middle.
    constexpr std::array<double, 4> xs{0, 40, 113, 153};
    constexpr std::array<double, 4> ys{0, 40, 70, 110};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            sheet.frames.push_back({xs[column], ys[row], xs[column + 1], ys[row + 1]});
    }
    return sheet;
}

} // namespace

DialogComponent::DialogComponent(const Views::Context& context, const Params& params) : ParentView(context, params.at) {
    // The text is made first because the bubble's height is worked out from its wrapped height.
    auto& text = add<Text>({.text = params.text,
                            .font = theme.fontSet.normal,
                            .size = theme.fontSizeSet.medium,
                            .color = theme.dialogFontColor,
                            .wrapWidth = bubbleWidth - theme.dialogTextMargin,
                            .align = params.textAlignment});
    auto& bubble =
        add<Engine::NineSliceButton>({.sheet = bubbleSheet(paths.Tutorial_Folder + "dialog.png"),
                                      .size = {bubbleWidth, text.height() + theme.dialogTextMargin + tailHeight}});
    // Added after the text, the bubble would otherwise cover it.
    bubble.toBack();
    // Half the margin goes above the text; the other half and the tail's height remain below it.
    text.setTop(bubble.top() + theme.dialogTextMargin / 2);
    setAlpha(0);
}

void DialogComponent::showDialog() {
    // Sets the starting size, so that the bubble grows from a fifth of its full size.
    setScale(foldedScale);
    animate({.time = 400ms, .scale = 1, .alpha = 1, .easing = Easing::outBack});
}

void DialogComponent::hideDialog() {
    // Folds and turns while still mostly visible, then fades out what is left.
    animateInTurn(
        {{.time = 200ms, .delay = 100ms, .scale = foldedScale, .alpha = 0.6, .rotation = 30, .easing = Easing::inBack},
         {.time = 200ms, .alpha = 0, .easing = Easing::outBounce}});
}

} // namespace Components::UIComponents
