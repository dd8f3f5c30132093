/*
 * Plays an endless press: the finger shrinks and grows back while the glow brightens and fades.
 * The constructor starts the first press at once, and a timer repeats it.
 */
#include "Components/UIComponents/PointerComponent.h"

namespace Components::UIComponents {

PointerComponent::PointerComponent(const Views::Context& context, Point point)
    : ParentView(context, point, "pointer"),
      glow_(add<Image>({.path = paths.Tutorial_Folder + "touch.png", .size = {50, 52}})),
      finger_(add<Image>({.path = paths.Tutorial_Folder + "finger.png", .size = {50, 42}})) {
    glow_.setAlpha(0.5);
    pressOnce();
    // Two steps of one second make a press, so the extra 5 ms let it end before the next begins.
    scope.every(2005ms, [this] { pressOnce(); });
}

void PointerComponent::pressOnce() {
    // The fingertip is the picture's top-left corner, which stays on the point at every scale.
    const auto moveFinger = [offset = finger_.size().center()](double scale) {
        // The position shrinks with the picture: at scale 0.7 the centre moves from (25, 21) to
        // (17.5, 14.7), exactly half the scaled size.
        return Engine::Transition{.time = 1s,
                                  .x = scale * offset.x,
                                  .y = scale * offset.y,
                                  .scale = scale,
                                  .easing = Easing::inOutBack,
                                  .tag = "fingerAnimation"};
    };
    const auto fadeGlow = [](double alpha) {
        return Engine::Transition{.time = 1s, .alpha = alpha, .easing = Easing::inOutBack, .tag = "touchAnimation"};
    };
    finger_.animateInTurn({moveFinger(0.7), moveFinger(1)});
    glow_.animateInTurn({fadeGlow(1), fadeGlow(0)});
}

} // namespace Components::UIComponents
