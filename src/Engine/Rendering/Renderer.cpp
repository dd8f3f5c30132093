/*
 * Fits the stage into the screen and keeps an image of it up to date by repainting only what
 * changed. A flattened list of the stage is compared with the one shown last, and the region where
 * they differ is painted from the new one. Screen updates, painting for a caller and captures
 * share one routine, while preparing paints items singly just to fill the raster cache that they
 * all draw from.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Display/Stage.h"
#include "Engine/Rendering/Conversions.h"
#include "Engine/Rendering/PainterCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Engine {

void Renderer::setScreenSize(PixelSize size) {
    // At least one pixel each way, so the image is never null and the scale never zero.
    const QSize wanted(std::max(size.width, 1), std::max(size.height, 1));
    if (wanted == screenSize_)
        return;
    screenSize_ = wanted;

    const Size content = runtime_.contentSize();
    // The smaller ratio fits all the content, and the rest is split into bars: 1600 by 900 on 1920
    // by 1200 gives a scale of 1.2 and a corner at (0, 60).
    const double scale = std::min(wanted.width() / content.width, wanted.height() / content.height);
    const Point corner{std::floor((wanted.width() - content.width * scale) / 2),
                       std::floor((wanted.height() - content.height * scale) / 2)};
    contentToPixels_ = Transform::placing(corner, scale, scale, 0);
    rasters_.reset(wanted, scale);
    invalidate();
}

QRegion Renderer::update() {
    // Taken even when the whole screen is repainted below, since this also brings the list to be
    // painted up to date.
    QRegion damage = takeChanges();
    if (screen_.size() != screenSize_) {
        // A new image holds undefined pixels, so all of it counts as damaged.
        screen_ = QImage(screenSize_, QImage::Format_RGB32);
        damage = screen_.rect();
    }
    if (!damage.isEmpty()) {
        QPainter painter(&screen_);
        paint(painter, shown_, damage);
    }
    return damage;
}

QRegion Renderer::takeChanges() {
    if (!isStale_)
        return {};
    isStale_ = false;

    DrawList list(runtime_.stage().root(), contentToPixels_, contentArea(), &shown_);
    // Must come before the move, which overwrites the list compared against.
    QRegion damage = list.damageSince(shown_);
    shown_ = std::move(list);
    return damage;
}

void Renderer::paint(QPainter& painter, const QRegion& region) {
    paint(painter, shown_, region);
}

bool Renderer::capture(const DisplayObject& object, const std::string& file) {
    const Transform parentToPixels = parentToPixelsOf(object);
    const QRect area = snapped(contentToPixels_.map(object.contentBounds())) & contentArea();
    if (area.isEmpty())
        return false;
    // As large as the screen so that pixel positions stay the same; only the area is painted and
    // saved.
    QImage image(screenSize_, QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, DrawList(object, parentToPixels, area), area);
    painter.end();
    return image.copy(area).save(QString::fromStdString(file));
}

std::optional<std::size_t> Renderer::prepare(const DisplayObject& object, std::size_t from, qsizetype budget) {
    const DrawList list = DrawList::ofHidden(object, parentToPixelsOf(object), contentArea());
    const auto& items = list.items();
    if (from >= items.size())
        return std::nullopt;
    // Painted where nothing is kept: all that counts is what the cache is asked for on the way.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    PainterCanvas canvas(painter, rasters_, contentToPixels_.a);
    const qsizetype madeBefore = rasters_.bytesMade();
    std::size_t next = from;
    // The first item is painted whatever the budget, so a caller that passes the result back in
    // always gets further.
    while (next < items.size() && (next == from || rasters_.bytesMade() - madeBefore < budget))
        canvas.paint({items.begin() + static_cast<std::ptrdiff_t>(next++), 1}, contentArea());
    return next;
}

Transform Renderer::parentToPixelsOf(const DisplayObject& object) const {
    return object.parent() ? contentToPixels_ * object.parent()->contentTransform() : contentToPixels_;
}

QRect Renderer::contentArea() const {
    return snapped(contentToPixels_.map(Box::at({}, runtime_.contentSize())));
}

void Renderer::paint(QPainter& painter, const DrawList& list, const QRegion& region) {
    PainterCanvas canvas(painter, rasters_, contentToPixels_.a);
    const auto& items = list.items();
    for (const QRect& patch : region) {
        const auto fillsPatch = [&](const DrawList::Item& item) { return canvas.fills(item, patch); };
        // Searched from the front, so the frontmost item that hides everything behind it is found.
        const auto backdrop = std::ranges::find_if(items.rbegin(), items.rend(), fillsPatch);
        if (backdrop == items.rend()) {
            painter.fillRect(patch, toQt(runtime_.display().background));
            canvas.paint(items, patch);
        } else {
            // The base of a reverse iterator lies one past its item: for a backdrop at index 2 it
            // is 3, and painting starts at 2.
            canvas.paint({std::prev(backdrop.base()), items.end()}, patch);
        }
    }
}

} // namespace Engine
