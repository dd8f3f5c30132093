#include "Engine/Rendering/RasterCache.h"

#include "Engine/Rendering/AssetIndex.h"
#include "Engine/Rendering/Conversions.h"
#include "Engine/Rendering/PictureFile.h"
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

    const Key wholeFile{.path = picture.path};
    if (const QImage* kept = images_.object(wholeFile))
        return remember(key, kept->isNull() ? *kept : resampled(*kept, partShown(picture, kept->size(), size), size));
    const QString file = assets_.imageFile(picture.path, scale_);
    const QSize whole = file.isEmpty() ? QSize() : pictureSize(file);
    if (qsizetype{4} * whole.width() * whole.height() <= largestOriginalKept_) {
        const QImage original = remember(wholeFile, whole.isEmpty() ? QImage() : readPicture(file, QRect({}, whole)));
        return remember(key, original.isNull() ? original : resampled(original, partShown(picture, whole, size), size));
    }
    // A background, wanted at one size: only the part that is shown is read, and it need not be copied again.
    const QRect part = partShown(picture, whole, size);
    const QImage shown = part.isEmpty() ? QImage() : readPicture(file, part);
    return remember(key, shown.isNull() || shown.size() == size ? shown : resampled(shown, shown.rect(), size));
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

QImage RasterCache::remember(const Key& key, const QImage& image) {
    bytesMade_ += image.sizeInBytes();
    images_.insert(key, new QImage(image), image.sizeInBytes() + 1);
    return image;
}

} // namespace Engine
