#pragma once

#include "Engine/Display/Canvas.h"
#include "Engine/Display/DisplayObject.h"

namespace Engine {

/// A picture at a size. One that the asset tree lacks is reported and left blank.
class Image : public DisplayObject {
public:
    struct Params {
        std::string path;
        Size size;
        Point at;
        Picture::Fit fit = Picture::Fit::Stretch;
    };

    Image(Runtime& runtime, const Params& params);
    Image(Runtime& runtime, Picture picture, Size size, Point at = {});

    [[nodiscard]] const Picture& picture() const { return picture_; }
    [[nodiscard]] const std::string& path() const { return picture_.path; }
    void setPath(std::string path);
    void setSize(Size size);
    /// Shows only this fraction of a turn around its centre, clockwise from the top.
    void setWipe(double fraction);
    [[nodiscard]] double wipe() const { return wipe_; }

    [[nodiscard]] Box localBounds() const override { return Box::centered(size_); }
    void paint(Canvas& canvas) const override;

private:
    Picture picture_;
    Size size_;
    double wipe_ = 1;
};

} // namespace Engine
