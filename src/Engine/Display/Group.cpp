/*
 * Keeps a group's children in drawing order and caches the extent computed from them. Changes
 * among the children drop that cache up the chain, and the next query fills it again. Removal
 * first detaches a child and hands it to the dispatcher, then ends the lifetimes in its subtree.
 */
#include "Engine/Display/Group.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Core/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {

/// What has no extent, such as an empty group, adds none, wherever it stands.
void include(Box& all, const Box& part, const Transform& transform) {
    if (part != Box())
        all = all == Box() ? transform.map(part) : all.united(transform.map(part));
}

} // namespace

void Group::removeChildren() {
    while (!children_.empty())
        remove(*children_.back());
}

void Group::forEachDescendant(const std::function<void(DisplayObject&)>& visit) const {
    for (const auto& child : children_) {
        visit(*child);
        if (const Group* group = child->asGroup())
            group->forEachDescendant(visit);
    }
}

void Group::setClip(Box clip) {
    clip_ = clip;
    // Cleared here, as extentChanged only makes the groups further out forget theirs.
    extent_.reset();
    extentChanged();
}

void Group::insert(std::unique_ptr<DisplayObject> child) {
    child->parent_ = this;
    child->requestPaint();
    children_.push_back(std::move(child));
    forgetBounds();
}

void Group::remove(DisplayObject& child) {
    // Asked for while the parent is still known, or the groups that held it would not be marked as
    // changed.
    child.requestPaint();
    // From the end, where removeChildren takes them.
    const auto found =
        std::ranges::find(children_.rbegin(), children_.rend(), &child, &std::unique_ptr<DisplayObject>::get);
    runtime().dispatcher().retire(std::move(*found));
    // A reverse iterator's base lies one element further on, hence the step: for the last child
    // this erases end() - 1.
    children_.erase(std::next(found).base());
    child.parent_ = nullptr;
    forgetBounds();

    // All of them are gone before any hears of it, so that no teardown meets a half-removed tree.
    std::vector<DisplayObject*> removed{&child};
    if (const Group* group = child.asGroup())
        group->forEachDescendant([&](DisplayObject& object) { removed.push_back(&object); });
    // A group's onRemoved may remove its children, which ended along with it and must not be told
    // twice.
    std::erase_if(removed, [](const DisplayObject* object) { return !object->isAlive(); });
    for (DisplayObject* object : removed)
        object->endLifetime();
    for (DisplayObject* object : removed)
        object->onRemoved();
}

void Group::restack(DisplayObject& child, bool toFront) {
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
    // With B moved to the front, A B C becomes A C B; the others keep their order.
    if (toFront)
        std::rotate(found, found + 1, children_.end());
    else
        std::rotate(children_.begin(), found, found + 1);

    child.lookChanged();
    if (const Group* group = child.asGroup())
        group->forEachDescendant([](DisplayObject& object) { object.lookChanged(); });
}

// A group without an extent ends the walk too: computing an outer extent fills those within, so no
// unclipped group above it can hold a stale one.
void Group::forgetBounds() {
    // A clip keeps what happens inside it from changing anything further out.
    for (Group* group = this; group && group->extent_ && !group->clip_; group = group->parent())
        group->extent_.reset();
}

const Group::Extent& Group::extent() const {
    if (extent_)
        return *extent_;
    if (clip_)
        return extent_.emplace(Extent{*clip_, *clip_});

    Extent all;
    for (const auto& child : children_) {
        include(all.layout, child->localBounds(), child->transform());
        include(all.paint, child->paintBounds(), child->transform());
    }
    return extent_.emplace(all);
}

} // namespace Engine
