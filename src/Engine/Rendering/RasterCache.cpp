#include "Engine/Rendering/RasterCache.h"

#include "Engine/Rendering/AssetIndex.h"
#include "Engine/Rendering/Conversions.h"
#include "Engine/Rendering/ShapedText.h"
#include "Engine/Rendering/Trimmed.h"

#include <QPainter>
#include <QtMath>

namespace Engine {
namespace {

/// Enough for a scene and an overlay, with all that moves in them.
constexpr qsizetype budgetInScreens = 5;
/// Small pictures, and sheets of them, are wanted at one size or part after another, so their files are kept as read. A
/// picture larger than a quarter of the screen is a background, and wanted at one.
constexpr qsizetype largestOriginalKeptPerScreen = 4;

QRect partShown(const Picture& picture, QSize whole, QSize target) {
    const QRect frame =
        snapped(Transform::placing({}, whole.width(), whole.height(), 0).map(picture.frame)) & QRect({}, whole);
    if (picture.fit == Picture::Fit::Stretch)
        return frame;
    QRect cut({}, target.scaled(frame.size(), Qt::KeepAspectRatio));
    cut.moveCenter(frame.center());
    return cut & frame;
}

QImage resampled(const QImage& whole, const QRect& part, QSize size) {
    if (part.isEmpty())
        return {};
    if (part.size() == size)
        return whole.copy(part);
    // A view of the part, since a copy of a background's would weigh megabytes.
    const QImage view(whole.constScanLine(part.top()) + part.left() * sizeof(QRgb), part.width(), part.height(),
                      whole.bytesPerLine(), whole.format());
    return view.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void RasterCache::reset(QSize screen, double scale) {
    images_.clear();
    const qsizetype screenBytes = qsizetype{4} * screen.width() * screen.height();
    images_.setMaxCost(budgetInScreens * screenBytes);
    largestOriginalKept_ = screenBytes / largestOriginalKeptPerScreen;
    scale_ = scale;
}

QImage RasterCache::picture(const Picture& picture, QSize size) {
    const Key key{picture.path, picture.frame, picture.fit, size};
    if (const QImage* known = images_.object(key))
        return *known;

    const QImage whole = original(picture.path);
    return remember(key, whole.isNull() ? whole : resampled(whole, partShown(picture, whole.size(), size), size));
}

QImage RasterCache::text(const ShapedText& text, Color color, double pixelsPerUnit) {
    const Box& ink = text.inkBounds();
    const QSize size(qCeil(ink.width() * pixelsPerUnit), qCeil(ink.height() * pixelsPerUnit));
    const Key key{.frame = {pixelsPerUnit}, .size = size, .text = text.serial(), .color = toQt(color).rgba()};
    if (const QImage* known = images_.object(key))
        return *known;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.translate(-ink.left, -ink.top);
    text.draw(painter, color);
    painter.end();
    return remember(key, trimmed(image));
}

QImage RasterCache::original(const std::string& path) {
    const Key key{.path = path};
    if (const QImage* known = images_.object(key))
        return *known;

    const QString file = assets_.imageFile(path, scale_);
    // Naming the format spares Qt from loading its plugins to ask them.
    QImage image = file.isEmpty() ? QImage() : QImage(file, "PNG");
    image.setDevicePixelRatio(1); // Qt takes "@2x" in the name as a wish to have it drawn at half its size.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image.sizeInBytes() <= largestOriginalKept_ ? remember(key, image) : image;
}

QImage RasterCache::remember(const Key& key, const QImage& image) {
    images_.insert(key, new QImage(image), image.sizeInBytes() + 1);
    return image;
}

} // namespace Engine
