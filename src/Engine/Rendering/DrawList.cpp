#include "Engine/Rendering/DrawList.h"

#include "Engine/Display/Group.h"
#include "Engine/Rendering/Conversions.h"

#include <algorithm>

namespace Engine {
namespace {

/// Beyond a few patches, clipping each picture to them costs more than painting the pixels between them.
constexpr std::size_t mostPatches = 6;

void addPatch(std::vector<QRect>& patches, QRect area) {
    const auto overlaps = [&area](const QRect& patch) { return patch.intersects(area); };
    for (auto patch = std::ranges::find_if(patches, overlaps); patch != patches.end();
         patch = std::ranges::find_if(patches, overlaps)) {
        area |= *patch;
        patches.erase(patch);
    }
    if (patches.size() < mostPatches) {
        patches.push_back(area);
    } else {
        const auto distance = [&area](const QRect& patch) {
            return (patch.center() - area.center()).manhattanLength();
        };
        *std::ranges::min_element(patches, {}, distance) |= area;
    }
}

std::vector<const DrawList::Item*> byRevision(const std::vector<DrawList::Item>& items) {
    std::vector<const DrawList::Item*> sorted;
    sorted.reserve(items.size());
    for (const auto& item : items)
        sorted.push_back(&item);
    std::ranges::sort(sorted, {}, &DrawList::Item::revision);
    return sorted;
}

} // namespace

DrawList::DrawList(const DisplayObject& top, const Transform& parentToPixels, const QRect& clip) {
    collect(top, parentToPixels, 1, clip);
}

void DrawList::collect(const DisplayObject& object, const Transform& parentToPixels, double parentAlpha,
                       const QRect& clip) {
    if (!object.isShown())
        return;
    const Transform toPixels = parentToPixels * object.transform();
    const Box clipBox = Box::at({1.0 * clip.x(), 1.0 * clip.y()}, {1.0 * clip.width(), 1.0 * clip.height()});
    // Two pixels for smoothed edges and for the snapping of pictures to the pixel grid.
    const Box reach = toPixels.map(object.paintBounds()).grown(2);
    if (!reach.intersects(clipBox))
        return;

    const double alpha = parentAlpha * object.alpha();
    const Group* group = object.asGroup();
    if (!group) {
        items_.push_back({&object, object.revision(), toPixels, alpha, clip, snapped(reach.intersected(clipBox))});
        return;
    }
    const QRect inner = group->clip() ? snapped(toPixels.map(*group->clip()).intersected(clipBox)) : clip;
    for (const auto& child : group->children())
        collect(*child, toPixels, alpha, inner);
}

QRegion DrawList::damageSince(const DrawList& before) const {
    const auto olds = byRevision(before.items_);
    const auto news = byRevision(items_);
    std::vector<QRect> patches;
    auto old = olds.begin();
    for (const Item* item : news) {
        for (; old != olds.end() && (*old)->revision < item->revision; ++old)
            addPatch(patches, (*old)->area);
        if (old != olds.end() && **old == *item)
            ++old;
        else
            addPatch(patches, item->area);
    }
    for (; old != olds.end(); ++old)
        addPatch(patches, (*old)->area);

    QRegion damage;
    for (const QRect& patch : patches)
        damage += patch;
    return damage;
}

} // namespace Engine
