/*
 * Flattens a display tree into a list of items to paint, each with its transform, alpha, clip and
 * pixel area, and works out which pixels differ between two lists. collect walks the tree back to
 * front and records a span for each group it enters. When a list is built from an earlier one,
 * keep uses those spans to copy unchanged groups whole instead of walking them. damageSince then
 * compares the remaining items by revision and merges their areas into a few patches.
 */
#include "Engine/Rendering/DrawList.h"

#include "Engine/Display/Group.h"
#include "Engine/Rendering/Conversions.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

/// Beyond a few patches, clipping each picture to them costs more than painting the pixels between them.
constexpr std::size_t mostPatches = 6;

void addPatch(std::vector<QRect>& patches, QRect area) {
    const auto overlaps = [&area](const QRect& patch) { return patch.intersects(area); };
    // Absorbing a patch enlarges the area, which may now reach patches it missed before, so the
    // search starts over until none overlaps.
    for (auto patch = std::ranges::find_if(patches, overlaps); patch != patches.end();
         patch = std::ranges::find_if(patches, overlaps)) {
        area |= *patch;
        patches.erase(patch);
    }
    if (patches.size() < mostPatches) {
        patches.push_back(area);
    } else {
        // When the list is full, the patch with the nearest centre grows to cover the area, so the
        // count never passes mostPatches.
        const auto distance = [&area](const QRect& patch) {
            return (patch.center() - area.center()).manhattanLength();
        };
        *std::ranges::min_element(patches, {}, distance) |= area;
    }
}

/// Those that are not marked as standing unchanged in the other list.
std::vector<const DrawList::Item*> byRevision(const std::vector<DrawList::Item>& items,
                                              const std::vector<bool>& isKept) {
    std::vector<const DrawList::Item*> sorted;
    sorted.reserve(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (isKept.empty() || !isKept[index])
            sorted.push_back(&items[index]);
    }
    std::ranges::sort(sorted, {}, &DrawList::Item::revision);
    return sorted;
}

// Counting starts at 1, which leaves 0 in beforeId_ to mean that there was no list before. The
// counter is atomic, so lists built on different threads still get distinct ids.
std::uint64_t nextListId() {
    static std::atomic<std::uint64_t> lists = 0;
    return ++lists;
}

} // namespace

DrawList::DrawList(const DisplayObject& top, const Transform& parentToPixels, const QRect& clip, const DrawList* before)
    : before_(before), id_(nextListId()), beforeId_(before ? before->id_ : 0) {
    if (before) {
        items_.reserve(before->items_.size());
        spans_.reserve(before->spans_.size());
    }
    collect(top, parentToPixels, 1, clip);
    // The earlier list is needed only while collecting and may not live as long as this one. Its
    // id is enough for damageSince.
    before_ = nullptr;
    spanOf_.reserve(spans_.size());
    for (std::size_t index = 0; index < spans_.size(); ++index)
        spanOf_.emplace_back(spans_[index].group, index);
    // Sorted by group address for the binary search in keep when the next list is built from this
    // one.
    std::ranges::sort(spanOf_);
}

DrawList DrawList::ofHidden(const DisplayObject& top, const Transform& parentToPixels, const QRect& clip) {
    DrawList list;
    list.id_ = nextListId();
    // Only the top is exempt from the visibility check; its children are collected without the
    // flag.
    list.collect(top, parentToPixels, 1, clip, true);
    return list;
}

/// A group that is drawn as before, with all that it holds, is copied from the list before. Whatever changes in a
/// group, or in anything that it holds, gives it a new revision.
bool DrawList::keep(const Group& group, const Transform& parentToPixels, double parentAlpha, const QRect& clip) {
    if (!before_)
        return false;
    const auto found =
        std::ranges::lower_bound(before_->spanOf_, &group, {}, &std::pair<const Group*, std::size_t>::first);
    if (found == before_->spanOf_.end() || found->first != &group)
        return false;
    const std::size_t first = found->second;
    const Span& old = before_->spans_[first];
    // The revision covers the group and its contents. Transform, alpha and clip come from the
    // parents and can change without it, so they are compared too.
    if (old.revision != group.subtreeRevision() || old.parentToPixels != parentToPixels ||
        old.parentAlpha != parentAlpha || old.clip != clip)
        return false;

    const std::size_t begin = items_.size();
    items_.insert(items_.end(), before_->items_.begin() + static_cast<std::ptrdiff_t>(old.begin),
                  before_->items_.begin() + static_cast<std::ptrdiff_t>(old.end));
    if (old.end > old.begin)
        kept_.push_back({old.begin, begin, old.end - old.begin});
    const std::size_t spansBegin = spans_.size();
    // The spans from first to spansEnd are the group and the groups nested in it. Their indices
    // are shifted to the new place: if the group's items began at 10 and now begin at 7, a nested
    // span of 12 to 13 becomes 9 to 10.
    for (std::size_t index = first; index < old.spansEnd; ++index) {
        Span span = before_->spans_[index];
        span.begin = span.begin - old.begin + begin;
        span.end = span.end - old.begin + begin;
        span.spansEnd = span.spansEnd - first + spansBegin;
        spans_.push_back(span);
    }
    return true;
}

void DrawList::collect(const DisplayObject& object, const Transform& parentToPixels, double parentAlpha,
                       const QRect& clip, bool evenIfHidden) {
    if (!evenIfHidden && !object.isShown())
        return;
    const Transform toPixels = parentToPixels * object.transform();
    const Box clipBox = Box::at({1.0 * clip.x(), 1.0 * clip.y()}, {1.0 * clip.width(), 1.0 * clip.height()});
    // Two pixels for smoothed edges and for the snapping of pictures to the pixel grid.
    const Box reach = toPixels.map(object.paintBounds()).grown(2);
    // Leaving out a group leaves out all that it holds, so its paint bounds have to cover whatever
    // its children paint.
    if (!reach.intersects(clipBox))
        return;

    const double alpha = parentAlpha * object.alpha();
    const Group* group = object.asGroup();
    if (!group) {
        items_.push_back({&object, object.revision(), toPixels, alpha, clip, snapped(reach.intersected(clipBox))});
        return;
    }
    if (keep(*group, parentToPixels, parentAlpha, clip))
        return;
    // Kept as an index, since collecting the children may reallocate spans_. The two ends are
    // filled in once the children are done.
    const std::size_t span = spans_.size();
    spans_.push_back({group, group->subtreeRevision(), parentToPixels, parentAlpha, clip, items_.size(), 0, 0});
    // The group's own clip can only narrow the one it was given, and it applies to the children
    // alone.
    const QRect inner = group->clip() ? snapped(toPixels.map(*group->clip()).intersected(clipBox)) : clip;
    for (const auto& child : group->children())
        collect(*child, toPixels, alpha, inner);
    spans_[span].end = items_.size();
    spans_[span].spansEnd = spans_.size();
}

/// What stands unchanged in both lists is left out, which gives the same patches in the same order.
QRegion DrawList::damageSince(const DrawList& before) const {
    std::vector<bool> wasKept;
    std::vector<bool> isKept;
    // The kept_ positions point into the list this one was built from. Against another list both
    // vectors stay empty, which byRevision takes as nothing kept, and all items are compared.
    if (beforeId_ == before.id_ && !kept_.empty()) {
        wasKept.resize(before.items_.size());
        isKept.resize(items_.size());
        for (const Kept& kept : kept_) {
            std::fill_n(wasKept.begin() + static_cast<std::ptrdiff_t>(kept.before), kept.count, true);
            std::fill_n(isKept.begin() + static_cast<std::ptrdiff_t>(kept.now), kept.count, true);
        }
    }
    const auto olds = byRevision(before.items_, wasKept);
    const auto news = byRevision(items_, isKept);
    std::vector<QRect> patches;
    auto old = olds.begin();
    // Both lists are merged in order of revision. With old revisions 3, 5, 8 and new ones 5, 8, 9,
    // the areas of 3 and 9 are damaged if the other items are equal. An item with the same
    // revision but another transform, alpha or clip adds its new area here, and its old one when
    // the loop passes it.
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
