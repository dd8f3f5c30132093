/*
 * Draws one picture in a box centred on the origin. Each path is announced to the renderer as soon
 * as it is set, ahead of painting, and setters that change nothing cause no repaint.
 */
#include "Engine/Display/Image.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>
#include <utility>

namespace Engine {

Image::Image(Runtime& runtime, const Params& params)
    : Image(runtime, {.path = params.path, .fit = params.fit}, params.size, params.at) {}

Image::Image(Runtime& runtime, Picture picture, Size size, Point at)
    : DisplayObject(runtime, at), picture_(std::move(picture)), size_(size) {
    runtime.renderer().expectAsset(picture_.path);
}

void Image::setPath(std::string path) {
    if (path == picture_.path)
        return;
    picture_.path = std::move(path);
    runtime().renderer().expectAsset(picture_.path);
    lookChanged();
}

void Image::setSize(Size size) {
    // Unlike a new path or wipe, a new size alters the bounds that the parent may have cached.
    if (std::exchange(size_, size) != size)
        extentChanged();
}

void Image::setWipe(double fraction) {
    // Clamped before comparing, so 1.5 on a full picture counts as no change.
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (std::exchange(wipe_, fraction) != fraction)
        lookChanged();
}

void Image::paint(Canvas& canvas) const {
    canvas.drawPicture(picture_, localBounds(), wipe_);
}

} // namespace Engine
