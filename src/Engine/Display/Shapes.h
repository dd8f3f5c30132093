#pragma once

#include "Engine/Display/Canvas.h"
#include "Engine/Display/DisplayObject.h"

namespace Engine {

/// A rectangle, possibly rounded, filled with a colour or a picture. Without either it is clear: it gives its group
/// a size and can be touched.
class Rect : public DisplayObject {
public:
    struct Params {
        Size size;
        Point at;
        double cornerRadius = 0;
        Color fill = transparent;
        std::string image;
        Stroke stroke;
    };

    Rect(Runtime& runtime, const Params& params);

    [[nodiscard]] Color fill() const { return fill_; }
    [[nodiscard]] const std::string& image() const { return picture_.path; }
    void setImage(std::string path);
    void setSize(Size size);

    [[nodiscard]] Box localBounds() const override { return Box::centered(size_); }
    [[nodiscard]] Box paintBounds() const override;
    void paint(Canvas& canvas) const override;

private:
    Size size_;
    double cornerRadius_;
    Color fill_;
    Picture picture_;
    Stroke stroke_;
};

/// A disc, which is a square rounded all the way.
class Circle : public Rect {
public:
    struct Params {
        double radius = 0;
        Point at;
        Color fill;
        Stroke stroke;
    };

    Circle(Runtime& runtime, const Params& params);
};

} // namespace Engine
