#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Display/Style.h"

#include <optional>
#include <string>

namespace Engine {

class ShapedText;

/// A picture from the asset tree, or one frame of a sheet.
struct Picture {
    enum class Fit {
        Stretch,
        Cover, ///< Keeps its proportions and is cut to the box.
    };

    std::string path;
    Box frame{0, 0, 1, 1}; ///< As fractions of the whole picture.
    Fit fit = Fit::Stretch;

    bool operator==(const Picture&) const = default;
};

/// A shape's outline.
struct Stroke {
    double width = 0;
    Color color;

    bool operator==(const Stroke&) const = default;
};

/// What a display object paints on, in its own coordinates.
class Canvas {
public:
    /// With a `wipe` below 1, only that fraction of a turn, clockwise from the top.
    virtual void drawPicture(const Picture& picture, const Box& box, double wipe) = 0;
    /// A small square picture, one of many, whose size changes with every frame.
    virtual void drawParticle(const Picture& picture, Point center, double side, double degrees, double alpha) = 0;
    /// Square and upright, at about the place and size of the box.
    virtual void drawSpark(const Picture& picture, const Box& box) = 0;
    /// Filled with the picture, or else the colour.
    virtual void drawShape(const Box& box, double cornerRadius, Color fill, const Picture* picture, Stroke stroke) = 0;
    /// Centred on the origin.
    virtual void drawText(const ShapedText& text, Color color) = 0;

protected:
    ~Canvas() = default;
};

} // namespace Engine
