/*
 * Turns raw finger positions into touch events and carries them through the display tree. The
 * public calls meet in step, which settles the phase, updates the stored touch and tap state, and
 * has the dispatcher run deliver. That gathers weak references to the objects under the finger and
 * offers them the event until a handler returns true. Without a press first, moves and releases
 * are dropped.
 */
#include "Engine/Input/TouchRouter.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Display/Stage.h"

#include <ranges>

namespace Engine {
namespace {

using Phase = TouchEvent::Phase;
using Targets = std::vector<Weak<DisplayObject>>;

/// Adds the object's targets at a point of its parent. A group counts as hit when one of its children is.
bool collect(DisplayObject& object, Point pointInParent, Targets& targets) {
    if (!object.isShown())
        return false;
    const Point point = object.transform().unmap(pointInParent);
    if (!object.localBounds().contains(point))
        return false;

    if (const Group* group = object.asGroup()) {
        bool isHit = false;
        // Later children lie in front, so they are walked first. The |= does not short-circuit:
        // objects behind a hit are collected too, in case those in front decline the event.
        for (const auto& child : group->children() | std::views::reverse)
            isHit |= collect(*child, point, targets);
        if (!isHit)
            return false;
    }
    targets.emplace_back(object);
    return true;
}

void offer(const Targets& targets, TouchHandler DisplayObject::*handler, const TouchEvent& event) {
    for (const auto& target : targets) {
        // A copy, since the handler may replace itself.
        if (const TouchHandler handle = target ? (*target).*handler : nullptr; handle && handle(event))
            return;
    }
}

} // namespace

void TouchRouter::press(Point position) {
    cancel();
    touch_ = TouchEvent{Phase::Began, position, position};
    isTap_ = true;
    step(Phase::Began, position);
}

void TouchRouter::move(Point position) {
    step(Phase::Moved, position);
}

void TouchRouter::release(Point position) {
    step(Phase::Ended, position);
}

void TouchRouter::cancel() {
    if (touch_)
        step(Phase::Cancelled, touch_->position);
}

void TouchRouter::setFocus(DisplayObject& object) {
    if (touch_)
        focus_ = object;
}

Targets TouchRouter::targetsAt(Point position) const {
    Targets targets;
    collect(stage_.root(), position, targets);
    return targets;
}

void TouchRouter::step(Phase phase, Point position) {
    if (!touch_)
        return;
    const bool isFocusGone = focus_ && !(*focus_ && (*focus_)->isWithinShownGroups());
    const bool isInterrupted = isFocusGone || stage_.isActivityIndicatorOn();
    const TouchEvent event{isInterrupted ? Phase::Cancelled : phase, position, touch_->start};
    // Stored before delivery, so a handler that calls cancel during the last event finds no touch
    // and cannot start a second ending.
    touch_ = event.isOver() ? std::nullopt : std::optional(event);
    // Straying is remembered: a finger that goes 12 units away and comes back to 3 no longer taps.
    isTap_ = isTap_ && !event.hasStrayed();

    dispatcher_.run([&] { deliver(event); });
    // Only after delivery, since the focused object must still receive the final event.
    if (event.isOver())
        releaseFocus();
}

void TouchRouter::deliver(const TouchEvent& event) {
    // Found first, so that what the release itself puts on the screen is not tapped by it.
    const bool needsTargets = event.phase == Phase::Ended || (event.phase != Phase::Cancelled && !focus_);
    // With a focus, moves need no search, but a release does: its tap goes to what lies under the
    // finger, not to the focus.
    const Targets targets = needsTargets ? targetsAt(event.position) : Targets();
    offer(focus_ ? Targets{*focus_} : targets, &DisplayObject::onTouch, event);
    if (event.phase == Phase::Ended && isTap_)
        offer(targets, &DisplayObject::onTap, event);
}

} // namespace Engine
