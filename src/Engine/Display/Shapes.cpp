/*
 * Draws boxes, rounded or not, through one drawShape call, so a disc needs no painting code of its
 * own. A new size reports a changed extent, a new picture only a changed look, and setting what is
 * already held reports nothing.
 */
#include "Engine/Display/Shapes.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Renderer.h"

#include <utility>

namespace Engine {

Rect::Rect(Runtime& runtime, const Params& params)
    : DisplayObject(runtime, params.at), size_(params.size), cornerRadius_(params.cornerRadius), fill_(params.fill),
      stroke_(params.stroke) {
    setImage(params.image);
}

void Rect::setImage(std::string path) {
    // The path starts out empty, so construction without an image returns here and expects no
    // asset.
    if (path == picture_.path)
        return;
    picture_.path = std::move(path);
    if (!picture_.path.empty())
        runtime().renderer().expectAsset(picture_.path);
    lookChanged();
}

void Rect::setSize(Size size) {
    if (std::exchange(size_, size) != size)
        extentChanged();
}

Box Rect::paintBounds() const {
    // Painting reaches past localBounds() by half the stroke's width: 2 for a stroke of 4.
    return localBounds().grown(stroke_.width / 2);
}

void Rect::paint(Canvas& canvas) const {
    canvas.drawShape(localBounds(), cornerRadius_, fill_, picture_.path.empty() ? nullptr : &picture_, stroke_);
}

// A radius of 10 gives a square of 20 whose corners, rounded by 10, meet in a circle.
Circle::Circle(Runtime& runtime, const Params& params)
    : Rect(runtime, {.size = Size::square(2 * params.radius),
                     .at = params.at,
                     .cornerRadius = params.radius,
                     .fill = params.fill,
                     .stroke = params.stroke}) {}

} // namespace Engine
