/*
 * Keeps the parameters of a text together with the shape that the typesetter made from them. A
 * change of wording, size or maximum width shapes it anew, while a change of colour only repaints,
 * since colour is first applied in paint().
 */
#include "Engine/Display/Text.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Display/Canvas.h"
#include "Engine/Rendering/Renderer.h"

#include <utility>

namespace Engine {

Text::Text(Runtime& runtime, const Params& params) : DisplayObject(runtime, params.at), params_(params) {
    reshape();
}

void Text::setText(std::string text) {
    if (text == params_.text)
        return;
    params_.text = std::move(text);
    reshape();
}

void Text::setFontSize(double size) {
    if (std::exchange(params_.size, size) != size)
        reshape();
}

void Text::setColor(Color color) {
    if (std::exchange(params_.color, color) != color)
        lookChanged();
}

void Text::setMaxWidth(double maxWidth) {
    if (std::exchange(params_.maxWidth, maxWidth) != maxWidth)
        reshape();
}

void Text::paint(Canvas& canvas) const {
    canvas.drawText(*shaped_, params_.color);
}

void Text::reshape() {
    // Both boxes are taken from the new shape before extentChanged() announces them. They differ
    // because ink may reach beyond the box used for layout.
    shaped_ = runtime().renderer().typesetter().shape(params_);
    bounds_ = Box::centered(shaped_->size());
    paintBounds_ = shaped_->inkBounds();
    extentChanged();
}

} // namespace Engine
