#pragma once

#include "Engine/Rendering/AssetIndex.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/RasterCache.h"

#include <QImage>

namespace Benchmarks {

/// What a frame is measured against: a loop of QPainter::drawImage over the very sprites that the frame shows. Each
/// is handed to it ready-made, already scaled, turned and faded, so all that is left to it is copying.
class BarePainter {
public:
    BarePainter(Engine::Runtime& runtime, Engine::PixelSize screen);

    /// Cuts what the runtime shows now into sprites.
    void takeSprites();
    void paint();
    [[nodiscard]] double spriteCount() const { return static_cast<double>(sprites_.size()); }

private:
    struct Sprite {
        QPoint corner;
        QImage image;
    };

    Engine::Runtime& runtime_;
    Engine::AssetIndex assets_{runtime_};
    Engine::RasterCache rasters_{assets_};
    QImage screen_;
    std::vector<Sprite> sprites_;
};

} // namespace Benchmarks
