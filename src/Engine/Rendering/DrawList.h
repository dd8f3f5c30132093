#pragma once

#include "Engine/Core/Geometry.h"

#include <QRect>
#include <QRegion>

#include <cstdint>
#include <vector>

namespace Engine {

class DisplayObject;

/// What a display tree puts on the screen, flattened from back to front, without whatever is hidden or out of sight.
class DrawList {
public:
    struct Item {
        const DisplayObject* object; ///< Valid until the tree changes.
        std::uint64_t revision;
        Transform toPixels;
        double alpha;
        QRect clip;
        QRect area; ///< All the pixels that it may touch.

        bool operator==(const Item&) const = default;
    };

    DrawList() = default;
    DrawList(const DisplayObject& top, const Transform& parentToPixels, const QRect& clip);

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    /// The pixels that may look different than they did with the other list.
    [[nodiscard]] QRegion damageSince(const DrawList& before) const;

private:
    void collect(const DisplayObject& object, const Transform& parentToPixels, double parentAlpha, const QRect& clip);

    std::vector<Item> items_;
};

} // namespace Engine
