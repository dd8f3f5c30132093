#pragma once

#include "Engine/Display/Canvas.h"

#include <QCache>
#include <QImage>

namespace Engine {

class AssetIndex;

/// Pictures and texts at the very pixel size at which they are shown, so that drawing one is a plain copy. The least
/// recently drawn give way when the budget is spent.
class RasterCache {
public:
    explicit RasterCache(AssetIndex& assets) : assets_(assets) {}

    /// Starts afresh for a screen of this size and this many pixels per content unit.
    void reset(QSize screen, double scale);
    /// Null if the file cannot be read.
    QImage picture(const Picture& picture, QSize size);
    /// No larger than its letters. Its `offset()` is counted from the top left corner of the text's ink bounds.
    QImage text(const ShapedText& text, Color color, double pixelsPerUnit);
    /// The bytes of all the images made so far, which measures the work done without a clock.
    [[nodiscard]] qsizetype bytesMade() const { return bytesMade_; }

private:
    struct Key {
        std::string path;
        Box frame;
        Picture::Fit fit{};
        QSize size;
        quint64 text = 0;
        QRgb color = 0;

        bool operator==(const Key&) const = default;
        friend std::size_t qHash(const Key& key, std::size_t seed) {
            return qHashMulti(seed, std::hash<std::string>()(key.path), key.frame.left, key.frame.top, key.size.width(),
                              key.size.height(), key.text, key.color);
        }
    };

    QImage remember(const Key& key, const QImage& image);

    AssetIndex& assets_;
    QCache<Key, QImage> images_;
    double scale_ = 1;
    qsizetype largestOriginalKept_ = 0; ///< In bytes.
    qsizetype bytesMade_ = 0;
};

} // namespace Engine
