/*
 * Draws one string five times, four dark copies under one in the caller's colour, and measures the
 * top one so that the width is known before play() scales the whole view.
 */
#include "Views/Round/PopUpText.h"

namespace Views {

PopUpText::PopUpText(const Context& context, const Params& params)
    : ParentView(context, params.at, "popUp"), outline_(add<Group>()) {
    const auto addText = [&](Group& parent, Color color, Point at) -> Text& {
        return parent.add<Text>({.text = params.text,
                                 .font = theme.fontSet.dinar,
                                 .size = theme.fontSizeSet.ultraBig,
                                 .color = color,
                                 .at = at});
    };
    // The lower copies are shifted by 2 and the upper ones by 1, which makes the rim thicker at
    // the bottom.
    for (const Point offset : {Point{-1, -1}, Point{1, -1}, Point{-1, 2}, Point{1, 2}})
        addText(outline_, theme.colorSet.C191d2c, offset);
    textWidth_ = addText(*this, params.color, {}).width();
}

void PopUpText::play(double finalAlpha, Easing easing) {
    // The outline fades first, or it would show through the fading text and turn it grey.
    outline_.animate({.time = 200ms, .alpha = finalAlpha});
    animate({.time = 1000ms,
             .scale = theme.animatedWordFinalScale,
             .alpha = finalAlpha,
             .easing = easing,
             .tag = "animateWord",
             .onComplete = [this] { removeSelf(); }});
}

} // namespace Views
