/*
 * Turns a picture by a fixed angle on a repeating timer, whose handle also tells whether it is
 * spinning.
 */
#include "Engine/Widgets/Spinner.h"

#include "Engine/Display/Image.h"

#include <cmath>

namespace Engine {

Spinner::Spinner(Runtime& runtime, const Params& params)
    : Actor(runtime, params.at), degreesPerStep_(params.degreesPerStep), stepTime_(params.stepTime),
      picture_(add<Image>({.path = params.path, .size = params.size})) {
    // Or its bounds would swell and shrink as the corners go round.
    setClip(Box::centered(params.size));
}

void Spinner::start() {
    // Keeps the angle within one turn: 350 plus 30 becomes 20.
    const auto step = [this] { picture_.setRotation(std::fmod(picture_.rotation() + degreesPerStep_, 360)); };
    // Starting again while it turns changes nothing.
    if (!isSpinning())
        turning_ = scope.every(stepTime_, step);
}

void Spinner::setBusy(bool isBusy) {
    setVisible(isBusy);
    if (isBusy)
        start();
    else
        stop();
}

} // namespace Engine
