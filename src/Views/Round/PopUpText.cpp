#include "Views/Round/PopUpText.h"

namespace Views {

PopUpText::PopUpText(const Context& context, const Params& params) : ParentView(context, params.at, "popUp") {
    const auto addText = [&](Color color, Point at) -> Text& {
        return add<Text>({.text = params.text,
                          .font = theme.fontSet.dinar,
                          .size = theme.fontSizeSet.ultraBig,
                          .color = color,
                          .at = at});
    };
    for (const Point offset : {Point{-1, -1}, Point{1, -1}, Point{-1, 2}, Point{1, 2}})
        addText(theme.colorSet.C191d2c, offset);
    textWidth_ = addText(params.color, {}).width();
}

void PopUpText::play(double finalAlpha, Easing easing) {
    animate({.time = 1000ms,
             .scale = theme.animatedWordFinalScale,
             .alpha = finalAlpha,
             .easing = easing,
             .tag = "animateWord",
             .onComplete = [this] { removeSelf(); }});
}

} // namespace Views
