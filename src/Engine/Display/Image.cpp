#include "Engine/Display/Image.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>
#include <utility>

namespace Engine {

ImageSheet ImageSheet::strip(std::string path, Size frameSize, int count) {
    ImageSheet sheet{std::move(path), {frameSize.width * count, frameSize.height}};
    for (int i = 0; i < count; ++i)
        sheet.frames.push_back(Box::at({frameSize.width * i, 0}, frameSize));
    return sheet;
}

Picture ImageSheet::frame(std::size_t index) const {
    return {path, Transform{.a = 1 / size.width, .d = 1 / size.height}.map(frames.at(index))};
}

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
    if (std::exchange(size_, size) != size)
        extentChanged();
}

void Image::setWipe(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (std::exchange(wipe_, fraction) != fraction)
        lookChanged();
}

void Image::paint(Canvas& canvas) const {
    canvas.drawPicture(picture_, localBounds(), wipe_);
}

} // namespace Engine
