/*
 * Lays a three-piece fill over a three-piece frame and shows progress through the fill's length.
 * `setProgress` stores the clamped target at once, while `fillTo` records what is shown, so a new
 * target starts from there.
 */
#include "Engine/Widgets/ProgressView.h"

#include "Engine/Widgets/ThreeSlice.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

ThreeSlice::Params barFrom(const ProgressView::Params& params, std::size_t firstFrame) {
    return {.left = params.sheet.frame(firstFrame),
            .middle = params.sheet.frame(firstFrame + 1),
            .right = params.sheet.frame(firstFrame + 2),
            .endSize = params.pieceSize,
            .length = params.width,
            .at = {-params.width / 2, 0}};
}

} // namespace

ProgressView::ProgressView(Runtime& runtime, const Params& params)
    : Actor(runtime, params.at), length_(params.width), shortestFill_(1.5 * params.pieceSize.height),
      isAnimated_(params.isAnimated), fill_(add<ThreeSlice>(barFrom(params, 3))) {
    // The fill was added in the initialiser list, so the frame has to be sent behind it.
    add<ThreeSlice>(barFrom(params, 0)).toBack();
    fillTo(0);
}

void ProgressView::setProgress(double progress) {
    // NaN fails the comparison and counts as 0.
    progress_ = progress > 0 ? std::min(progress, 1.0) : 0;
    fill_.cancelTransitions();
    const auto step = [this, from = shown_](double share) { fillTo(std::lerp(from, progress_, share)); };
    if (isAnimated_)
        fill_.animate({.time = 250ms, .easing = Easing::outQuad, .onStep = step});
    else
        fillTo(progress_);
}

void ProgressView::fillTo(double progress) {
    shown_ = progress;
    // With a width of 200 and pieces 20 high, half progress gives 115, midway between 30 and 200.
    fill_.setLength(progress > 0 ? std::lerp(shortestFill_, length_, progress) : 0);
}

} // namespace Engine
