/*
 * Scans the rows for the bounding box of all non-zero pixels, then copies that box out with its
 * old position stored as the offset.
 */
#include "Engine/Rendering/Trimmed.h"

#include <algorithm>
#include <span>

namespace Engine {

QImage trimmed(const QImage& image) {
    const auto isPainted = [](QRgb pixel) { return pixel != 0; };
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        const auto first = std::ranges::find_if(row, isPainted);
        if (first == row.end())
            continue;
        const auto end = std::ranges::find_if(row.rbegin(), row.rend(), isPainted).base();
        painted |= QRect(static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1);
    }
    if (painted.isEmpty())
        return {};

    // Columns 3 to 5 grow to 2 to 6. The intersection stops at the image's edge, beyond which
    // copy() would add blank pixels.
    const QRect kept = painted.adjusted(-1, -1, 1, 1) & image.rect();
    QImage part = image.copy(kept);
    part.setOffset(kept.topLeft());
    return part;
}

} // namespace Engine
