/*
 * Draws each item of the runtime's current draw list by itself, trims the result and keeps it with
 * its screen position. Painting is then a plain loop over those images, in list order, so later
 * sprites cover earlier ones. The sprites are a snapshot: until takeSprites() has run there is
 * nothing to paint, and later changes to the stage need another call.
 */
#include "BarePainter.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Display/Stage.h"
#include "Engine/Rendering/PainterCanvas.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Trimmed.h"

#include <QPainter>

#include <algorithm>
#include <span>

namespace Benchmarks {
namespace {

bool isOpaque(const QImage& image) {
    // Bytes / 4 gives the pixel count only for 32-bit formats, whose rows have no padding.
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

} // namespace

BarePainter::BarePainter(Engine::Runtime& runtime, Engine::PixelSize screen)
    : runtime_(runtime), screen_(screen.width, screen.height, QImage::Format_RGB32) {
    rasters_.reset(screen_.size(), runtime.renderer().contentToPixels().a);
}

void BarePainter::takeSprites() {
    const Engine::Transform& toPixels = runtime_.renderer().contentToPixels();
    const Engine::DrawList list(runtime_.stage().root(), toPixels, screen_.rect());
    QImage sheet(screen_.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    Engine::PainterCanvas canvas(painter, rasters_, toPixels.a);

    sprites_.clear();
    for (const Engine::DrawList::Item& item : list.items()) {
        // Source mode overwrites, which wipes what earlier items left on the shared sheet;
        // blending transparent pixels with SourceOver would change nothing.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(item.area, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        canvas.paint({&item, 1}, item.area);

        QImage image = Engine::trimmed(sheet.copy(item.area));
        if (image.isNull())
            continue;
        if (isOpaque(image))
            image.reinterpretAsFormat(QImage::Format_RGB32); // Which is copied without blending.
        sprites_.push_back({item.area.topLeft() + image.offset(), image});
    }
}

void BarePainter::paint() {
    QPainter painter(&screen_);
    for (const Sprite& sprite : sprites_)
        painter.drawImage(sprite.corner, sprite.image);
}

} // namespace Benchmarks
