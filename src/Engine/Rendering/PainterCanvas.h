#pragma once

#include "Engine/Display/Canvas.h"
#include "Engine/Rendering/DrawList.h"

#include <QRect>
#include <QTransform>

#include <span>

class QImage;
class QPainter;

namespace Engine {

class RasterCache;

/// Paints draw lists with a QPainter. What stands upright at a steady scale is copied pixel for pixel; only what is
/// turning, growing or shrinking is resampled.
class PainterCanvas final : public Canvas {
public:
    /// `scale` is the screen's pixels per content unit. The painter's transform at the start leads to those pixels.
    PainterCanvas(QPainter& painter, RasterCache& rasters, double scale);

    /// Paints the items that reach into the area, and nothing outside it.
    void paint(std::span<const DrawList::Item> items, const QRect& area);
    /// Whether the item is an opaque image over all of the area, so that nothing behind it needs painting.
    [[nodiscard]] bool fills(const DrawList::Item& item, const QRect& area);

    void drawPicture(const Picture& picture, const Box& box, double wipe) override;
    void drawParticle(const Picture& picture, Point center, double side, double degrees, double alpha) override;
    void drawSpark(const Picture& picture, const Box& box) override;
    void drawShape(const Box& box, double cornerRadius, Color fill, const Picture* picture, Stroke stroke) override;
    void drawText(const ShapedText& text, Color color) override;

private:
    [[nodiscard]] bool isAtRest(const Transform& toPixels) const;
    [[nodiscard]] double densityInMotion() const;
    [[nodiscard]] QImage rasterInMotion(const Picture& picture, const Box& box);
    void copy(const QImage& raster, QPoint corner);
    void resample(const QImage& raster, const QRectF& target, const Transform& toPixels, bool isSlice = false);
    void useTransform(const Transform& transform);
    void useBrush(const Picture& picture, const Box& box);

    QPainter& painter_;
    RasterCache& rasters_;
    double scale_;
    Transform toPixels_;
    Transform painterTransform_;
    QTransform toDevice_;
    QRect clip_; ///< The clip of the item being painted, in pixels.
};

} // namespace Engine
