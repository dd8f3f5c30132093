#pragma once

#include "Engine/Display/Text.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>

class QPainter;

namespace Engine {

/// A text broken into lines and turned into glyphs. It is laid out at one large size and scaled when drawn, so it
/// measures and breaks the same on every screen.
class ShapedText {
public:
    static constexpr int layoutPixelSize = 64;

    /// The serial number tells it from every other in the raster cache.
    ShapedText(const Text::Params& params, const QFont& font, quint64 serial);

    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] const Box& inkBounds() const { return inkBounds_; }
    [[nodiscard]] quint64 serial() const { return serial_; }
    /// Centred on the painter's origin, in content units.
    void draw(QPainter& painter, Color color) const;

private:
    QList<QGlyphRun> glyphs_;
    double unitsPerPixel_;
    quint64 serial_;
    Size size_;
    Box inkBounds_;
};

} // namespace Engine
