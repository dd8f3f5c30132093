#include "Engine/Rendering/PainterCanvas.h"

#include "Engine/Display/Image.h"
#include "Engine/Rendering/Conversions.h"
#include "Engine/Rendering/RasterCache.h"
#include "Engine/Rendering/ShapedText.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

/// A text with more pixels than this is mostly off the screen, and is drawn directly.
constexpr double largestTextRaster = 4e6;
constexpr double particleRasterSide = 24;
constexpr double sparkSizesPerDoubling = 16;
/// Qt blends the spans of one call on its thread pool once they are this many.
constexpr int spansForThreadPool = 96;

QPen penOf(Stroke stroke) {
    if (stroke.width <= 0)
        return Qt::NoPen;
    return {toQt(stroke.color), stroke.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

/// What a hand has swept of the box after this fraction of a turn, clockwise from the top.
QPainterPath sectorOf(const Box& box, double turn) {
    const double radius = std::hypot(box.width(), box.height()) / 2;
    QPainterPath pie(toQt(box.center()));
    pie.arcTo(toQt(Box::at(box.center(), {}).grown(radius + 1)), 90, -turn * 360);
    pie.closeSubpath();
    QPainterPath whole;
    whole.addRect(toQt(box));
    return pie & whole;
}

/// The most spans that Qt's antialiased fill of the outline makes in the row between the columns: one for each pixel
/// that an edge crosses, and one for each run between edges. A nearly level edge crosses a whole row.
int spansInRow(const QPolygonF& outline, int row, int left, int right) {
    int spans = 1;
    for (qsizetype i = 0; i + 1 < outline.size(); ++i) {
        const QPointF from = outline[i];
        const QPointF to = outline[i + 1];
        const double top = std::max<double>(row, std::min(from.y(), to.y()));
        const double bottom = std::min<double>(row + 1, std::max(from.y(), to.y()));
        if (top > bottom)
            continue;
        const auto xAt = [&](double y) {
            return from.y() == to.y() ? from.x()
                                      : from.x() + (y - from.y()) * (to.x() - from.x()) / (to.y() - from.y());
        };
        const double level = from.y() == to.y() ? std::min(from.x(), to.x()) : std::min(xAt(top), xAt(bottom));
        const double end = from.y() == to.y() ? std::max(from.x(), to.x()) : std::max(xAt(top), xAt(bottom));
        const int first = std::max(qFloor(level), left);
        const int last = std::min(qFloor(end), right);
        if (first <= last)
            spans += last - first + 2;
    }
    return spans;
}

/// Patches of the reach that together cover it, in each of which the outline makes fewer spans than wake Qt's thread
/// pool: bands of rows, and a row that a nearly level edge crosses in pieces.
std::vector<QRect> patchesBlendedAlone(const QPolygonF& outline, const QRect& reach) {
    constexpr int most = spansForThreadPool - 1;
    std::vector<QRect> patches;
    const auto band = [&](int top, int bottom) {
        if (top < bottom)
            patches.emplace_back(reach.left(), top, reach.width(), bottom - top);
    };
    int top = reach.top();
    int spans = 0;
    for (int row = reach.top(); row <= reach.bottom(); ++row) {
        const int inRow = spansInRow(outline, row, reach.left(), reach.right());
        if (spans + inRow > most) {
            band(top, row);
            top = row;
            spans = 0;
        }
        if (inRow > most) {
            // At worst a span for each pixel.
            for (int left = reach.left(); left <= reach.right(); left += most)
                patches.emplace_back(left, row, std::min(most, reach.right() + 1 - left), 1);
            top = row + 1;
        } else {
            spans += inRow;
        }
    }
    band(top, reach.bottom() + 1);
    return patches;
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, RasterCache& rasters, double scale)
    : painter_(painter), rasters_(rasters), scale_(scale), toDevice_(painter.transform()) {}

void PainterCanvas::paint(std::span<const DrawList::Item> items, const QRect& area) {
    clip_ = {};
    for (const DrawList::Item& item : items) {
        if (!item.area.intersects(area))
            continue;
        if (const QRect wanted = item.clip & area; wanted != clip_) {
            clip_ = wanted;
            useTransform({});
            painter_.setClipRect(clip_);
        }
        painter_.setOpacity(item.alpha);
        toPixels_ = item.toPixels;
        item.object->paint(*this);
    }
    useTransform({});
    painter_.setOpacity(1);
    painter_.setClipping(false);
}

bool PainterCanvas::fills(const DrawList::Item& item, const QRect& area) {
    if (item.alpha < 1 || !item.area.contains(area) || !isAtRest(item.toPixels))
        return false;
    const auto* image = dynamic_cast<const Image*>(item.object);
    if (!image || image->wipe() < 1)
        return false;
    const QRect target = snapped(item.toPixels.map(image->localBounds()));
    return !target.isEmpty() && target.contains(area) &&
           rasters_.picture(image->picture(), target.size()).format() == QImage::Format_RGB32;
}

void PainterCanvas::drawPicture(const Picture& picture, const Box& box, double wipe) {
    if (wipe <= 0 || box.width() <= 0 || box.height() <= 0)
        return;
    if (wipe < 1) {
        useBrush(picture, box);
        painter_.fillPath(sectorOf(box, wipe), painter_.brush());
    } else if (isAtRest(toPixels_)) {
        // The size may come out a pixel more or less from place to place, which keeps neighbours seamless.
        const QRect target = snapped(toPixels_.map(box));
        if (!target.isEmpty())
            copy(rasters_.picture(picture, target.size()), target.topLeft());
    } else {
        const bool isSlice = picture.frame != Picture().frame;
        resample(rasterInMotion(picture, box), toQt(box), toPixels_, isSlice);
    }
}

void PainterCanvas::drawParticle(const Picture& picture, Point center, double side, double degrees, double alpha) {
    const double opacity = painter_.opacity();
    const int pixels = qCeil(particleRasterSide * scale_);
    painter_.setOpacity(opacity * alpha);
    resample(rasters_.picture(picture, {pixels, pixels}), toQt(Box::centered(Size::square(side))),
             toPixels_ * Transform::placing(center, 1, 1, degrees));
    painter_.setOpacity(opacity);
}

void PainterCanvas::drawSpark(const Picture& picture, const Box& box) {
    const Box target = toPixels_.map(box);
    const double wanted = std::min(target.width(), target.height());
    if (wanted < 1)
        return;
    const int side = qRound(std::exp2(std::round(std::log2(wanted) * sparkSizesPerDoubling) / sparkSizesPerDoubling));
    copy(rasters_.picture(picture, {side, side}), toQt(target.center() - Size::square(side).center()).toPoint());
}

void PainterCanvas::drawShape(const Box& box, double cornerRadius, Color fill, const Picture* picture, Stroke stroke) {
    if (!picture && fill.alpha <= 0 && stroke.width <= 0)
        return;
    const bool isPlain = cornerRadius <= 0 && stroke.width <= 0;
    if (isPlain && picture) {
        drawPicture(*picture, box, 1);
    } else if (isPlain && toPixels_.isUpright()) {
        useTransform({});
        painter_.fillRect(snapped(toPixels_.map(box)), toQt(fill));
    } else {
        useTransform(toPixels_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setBrush(toQt(fill));
        if (picture)
            useBrush(*picture, box);
        painter_.setPen(penOf(stroke));
        painter_.drawRoundedRect(toQt(box), cornerRadius, cornerRadius);
    }
}

void PainterCanvas::drawText(const ShapedText& text, Color color) {
    const Box& ink = text.inkBounds();
    const bool isCopied = isAtRest(toPixels_);
    const double density = isCopied ? toPixels_.a : densityInMotion();
    if (ink.width() * ink.height() * density * density > largestTextRaster) {
        useTransform(toPixels_);
        text.draw(painter_, color);
        return;
    }

    const QImage raster = rasters_.text(text, color, density);
    if (isCopied) {
        copy(raster, snapped(toPixels_.map(ink)).topLeft() + raster.offset());
    } else {
        const QPointF corner = QPointF(ink.left, ink.top) + QPointF(raster.offset()) / density;
        resample(raster, {corner, QSizeF(raster.size()) / density}, toPixels_);
    }
}

/// Layouts scale by round numbers, and a transition passes through one only by chance.
bool PainterCanvas::isAtRest(const Transform& toPixels) const {
    const double twentieths = toPixels.a / scale_ * 20;
    return toPixels.isUpright() && toPixels.a == toPixels.d && twentieths > 0.5 &&
           std::abs(twentieths - std::round(twentieths)) < 1e-6;
}

/// A few steps only, so that a transition reuses one raster and still is never stretched far.
double PainterCanvas::densityInMotion() const {
    const double zoom = std::hypot(toPixels_.a, toPixels_.b) / scale_;
    if (zoom > 1.25)
        return scale_ * (zoom > 2.4 ? 3 : 2);
    return scale_ * (zoom > 0.5 ? 1 : 0.5);
}

QImage PainterCanvas::rasterInMotion(const Picture& picture, const Box& box) {
    const Size size = box.size() * densityInMotion();
    return rasters_.picture(picture, {std::max(qRound(size.width), 1), std::max(qRound(size.height), 1)});
}

/// While smoothing is asked for, Qt blends even an unscaled image row by row on its thread pool, at many times the
/// cost.
void PainterCanvas::copy(const QImage& raster, QPoint corner) {
    useTransform({});
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.drawImage(corner, raster);
}

/// Qt works out a hard slanted edge from where the clip cuts it, so a patch would put a step into an edge that stood
/// still. A smoothed one comes out the same under any clip, but for a shade or two on its edge pixels. Slices keep hard
/// edges, or seams would show between them.
void PainterCanvas::resample(const QImage& raster, const QRectF& target, const Transform& toPixels, bool isSlice) {
    const bool isSmoothed = !toPixels.isUpright() && !isSlice;
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.setRenderHint(QPainter::Antialiasing, isSmoothed);
    if (!isSmoothed || clip_.isEmpty()) {
        useTransform(toPixels);
        painter_.drawImage(target, raster);
        return;
    }
    // Qt hands a smoothed, turned picture to its thread pool once a call blends enough spans, and waking the pool costs
    // more than the blending, so it is drawn in patches, each under a clip of its own, that hold fewer spans.
    const QPolygonF outline = toQt(toPixels).map(QPolygonF(target));
    const QRect reach = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & clip_;
    for (const QRect& patch : patchesBlendedAlone(outline, reach)) {
        useTransform({});
        painter_.setClipRect(patch);
        useTransform(toPixels);
        painter_.drawImage(target, raster);
    }
    useTransform({});
    painter_.setClipRect(clip_);
}

void PainterCanvas::useTransform(const Transform& transform) {
    if (transform == painterTransform_)
        return;
    painterTransform_ = transform;
    painter_.setTransform(toQt(transform) * toDevice_);
}

void PainterCanvas::useBrush(const Picture& picture, const Box& box) {
    useTransform(toPixels_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QImage raster = rasterInMotion(picture, box);
    QBrush brush = raster.isNull() ? QBrush() : QBrush(raster);
    if (!raster.isNull())
        brush.setTransform({box.width() / raster.width(), 0, 0, box.height() / raster.height(), box.left, box.top});
    painter_.setBrush(brush);
}

} // namespace Engine
