#pragma once

#include "Engine/Display/Canvas.h"
#include "Engine/Display/DisplayObject.h"

namespace Engine {

/// A square, upright picture that flies and shrinks among a hundred others. Its place is rounded to a pixel and its
/// size by up to 2%, which no eye can follow, and in return it is copied to the screen where an image in motion would
/// be resampled.
class Spark : public DisplayObject {
public:
    struct Params {
        std::string path;
        double side = 0;
        Point at;
    };

    Spark(Runtime& runtime, const Params& params);

    [[nodiscard]] Box localBounds() const override { return Box::centered(Size::square(side_)); }
    [[nodiscard]] Box paintBounds() const override;
    void paint(Canvas& canvas) const override;

private:
    Picture picture_;
    double side_;
};

} // namespace Engine
