#pragma once

#include "Engine/Core/Geometry.h"

#include <QRect>
#include <QRegion>

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class DisplayObject;
class Group;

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
    /// What the groups that have not changed since the list before put on the screen is taken from it as it was.
    DrawList(const DisplayObject& top, const Transform& parentToPixels, const QRect& clip,
             const DrawList* before = nullptr);
    /// What the object would put on the screen if it were shown, where it stands.
    static DrawList ofHidden(const DisplayObject& top, const Transform& parentToPixels, const QRect& clip);

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    /// The pixels that may look different than they did with the other list.
    [[nodiscard]] QRegion damageSince(const DrawList& before) const;

private:
    /// Where the items of a group lie, and what they were worked out from.
    struct Span {
        const Group* group;
        std::uint64_t revision;
        Transform parentToPixels;
        double parentAlpha;
        QRect clip;
        std::size_t begin;
        std::size_t end;
        std::size_t spansEnd; ///< The spans of the groups that it holds come before this one.
    };
    /// Items that stand in both lists as they are, at these places.
    struct Kept {
        std::size_t before;
        std::size_t now;
        std::size_t count;
    };

    void collect(const DisplayObject& object, const Transform& parentToPixels, double parentAlpha, const QRect& clip,
                 bool evenIfHidden = false);
    bool keep(const Group& group, const Transform& parentToPixels, double parentAlpha, const QRect& clip);

    std::vector<Item> items_;
    std::vector<Span> spans_;
    std::vector<std::pair<const Group*, std::size_t>> spanOf_; ///< By the group, for looking up.
    const DrawList* before_ = nullptr;                         ///< Only while it is collected.
    std::uint64_t id_ = 0;
    std::uint64_t beforeId_ = 0;
    std::vector<Kept> kept_;
};

} // namespace Engine
