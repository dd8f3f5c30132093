/*
 * Draws a square picture through drawSpark, after telling the renderer on construction which asset
 * to expect.
 */
#include "Engine/Display/Spark.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

Spark::Spark(Runtime& runtime, const Params& params)
    : DisplayObject(runtime, params.at), picture_{params.path}, side_(params.side) {
    runtime.renderer().expectAsset(picture_.path);
}

Box Spark::paintBounds() const {
    // Covers a size rounded up by 2%, with 1% to spare: a side of 100 may paint 103.
    constexpr double roomForRounding = 1.03;
    return Box::centered(Size::square(side_ * roomForRounding));
}

void Spark::paint(Canvas& canvas) const {
    canvas.drawSpark(picture_, localBounds());
}

} // namespace Engine
