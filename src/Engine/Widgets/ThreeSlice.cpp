/*
 * Builds a bar from three pictures and sets its length by moving the right end and clipping all
 * three.
 */
#include "Engine/Widgets/ThreeSlice.h"

#include <algorithm>

namespace Engine {

ThreeSlice::ThreeSlice(Runtime& runtime, const Params& params)
    : Group(runtime, params.at), endSize_(params.endSize), leftEnd_(add<Group>()), middle_(add<Group>()),
      rightEnd_(add<Group>()) {
    leftEnd_.add<Image>(params.left, endSize_).setLeft(0);
    middle_.add<Image>(params.middle, Size{params.length, endSize_.height}).setLeft(0);
    rightEnd_.add<Image>(params.right, endSize_).setRight(0);
    setLength(params.length);
}

void ThreeSlice::setLength(double length) {
    // Ends 20 wide keep their 20 in a bar of 100, with the middle from 20 to 80; in a bar of 30
    // they get 15 each and the middle nothing.
    const double end = std::min(endSize_.width, length / 2);
    const double halfHeight = endSize_.height / 2;
    leftEnd_.setClip({0, -halfHeight, end, halfHeight});
    rightEnd_.setClip({-end, -halfHeight, 0, halfHeight});
    rightEnd_.setX(length);
    // Cut, not resized, so that a bar in motion reuses one raster.
    middle_.setClip({end, -halfHeight, length - end, halfHeight});
}

} // namespace Engine
