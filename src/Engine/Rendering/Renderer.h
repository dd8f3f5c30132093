#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Rendering/AssetIndex.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/RasterCache.h"
#include "Engine/Rendering/Typesetter.h"

#include <QImage>
#include <QRegion>

#include <optional>

class QPainter;

namespace Engine {

/// Keeps a picture of the screen in step with the display tree, repainting only what has changed. A window that keeps
/// a picture of its own has that one painted instead, where it needs it, so that no frame is painted twice.
class Renderer {
public:
    explicit Renderer(Runtime& runtime)
        : runtime_(runtime), assets_(runtime), typesetter_(assets_), rasters_(assets_) {}

    /// In device pixels. The content area is scaled to fit and centred.
    void setScreenSize(PixelSize size);
    [[nodiscard]] const Transform& contentToPixels() const { return contentToPixels_; }

    /// Brings the screen up to date and returns the pixels that it repainted: none, when nothing visible changed.
    QRegion update();
    /// The same for a screen that this does not keep: brings what is shown up to date without painting it.
    QRegion takeChanges();
    /// Paints what is shown into the region of another device, in its pixels.
    void paint(QPainter& painter, const QRegion& region);
    [[nodiscard]] const QImage& screen() const { return screen_; }
    bool capture(const DisplayObject& object, const std::string& file);
    /// Reads and scales the pictures and texts of an object that is not shown yet, at the sizes at which it would show
    /// them where it stands, so that its first frame finds them ready. Starts at its `from`th item and stops once that
    /// has made about `budget` bytes of images: returns the item to go on from, or nothing when there was nothing left
    /// to prepare. The work is measured rather than timed, so that a run plays the same however busy the machine is.
    std::optional<std::size_t> prepare(const DisplayObject& object, std::size_t from, qsizetype budget);

    // For display objects.
    void invalidate() { isStale_ = true; }
    std::uint64_t nextRevision() { return ++revision_; }
    void expectAsset(const std::string& path) { assets_.expect(path); }
    Typesetter& typesetter() { return typesetter_; }

private:
    [[nodiscard]] Transform parentToPixelsOf(const DisplayObject& object) const;
    [[nodiscard]] QRect contentArea() const;
    void paint(QPainter& painter, const DrawList& list, const QRegion& region);

    Runtime& runtime_;
    AssetIndex assets_;
    Typesetter typesetter_;
    RasterCache rasters_;
    QSize screenSize_;
    QImage screen_;
    Transform contentToPixels_;
    DrawList shown_;
    std::uint64_t revision_ = 0;
    bool isStale_ = true;
};

} // namespace Engine
