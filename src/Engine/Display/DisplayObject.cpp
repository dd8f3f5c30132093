/*
 * Keeps an object's placement and visibility, and tells the renderer when they change. A setter
 * that changes something takes a fresh revision, stamps it on the groups up the parent chain, and
 * invalidates the renderer only if the change can be seen. A new place or extent also makes those
 * groups forget their cached bounds. Focus, transitions and stacking are passed on to the touch
 * router, the timeline and the parent.
 */
#include "Engine/Display/DisplayObject.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Display/Group.h"
#include "Engine/Input/TouchRouter.h"
#include "Engine/Motion/Timeline.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>
#include <utility>

namespace Engine {

DisplayObject::DisplayObject(Runtime& runtime, Point position)
    : runtime_(runtime), transform_{.dx = position.x, .dy = position.y}, position_(position),
      revision_(runtime.renderer().nextRevision()) {}

void DisplayObject::setPosition(Point position) {
    if (std::exchange(position_, position) != position)
        placementChanged();
}

void DisplayObject::setScale(double xScale, double yScale) {
    if (xScale == xScale_ && yScale == yScale_)
        return;
    xScale_ = xScale;
    yScale_ = yScale;
    placementChanged();
}

void DisplayObject::setRotation(double rotation) {
    if (std::exchange(rotation_, rotation) != rotation)
        placementChanged();
}

void DisplayObject::setAlpha(double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (std::exchange(alpha_, alpha) == alpha)
        return;
    noteChange();
    // isOnScreen would not do here: after a fade from 1 to 0 it is already false, and the object's
    // last picture would stay.
    if (isVisible_ && isWithinShownGroups())
        runtime_.renderer().invalidate();
}

void DisplayObject::setVisible(bool isVisible) {
    if (std::exchange(isVisible_, isVisible) == isVisible)
        return;
    noteChange();
    // Asks only about the groups, because hiding needs a repaint as much as showing does.
    if (isWithinShownGroups())
        runtime_.renderer().invalidate();
}

Transform DisplayObject::contentTransform() const {
    return parent_ ? parent_->contentTransform() * transform_ : transform_;
}

// The object's own visibility is left to the caller. A tree whose topmost group is not a root
// counts as hidden, such as one still being built.
bool DisplayObject::isWithinShownGroups() const {
    const DisplayObject* object = this;
    for (; object->parent_; object = object->parent_) {
        if (!object->parent_->isShown())
            return false;
    }
    const Group* top = object->asGroup();
    return top != nullptr && top->isRoot_;
}

void DisplayObject::swallowTouches() {
    onTouch = onTap = [](const TouchEvent&) { return true; };
}

void DisplayObject::onTouchEnded(std::function<void()> action) {
    // Comes first, since it sets both handlers and would overwrite the action below.
    swallowTouches();
    onTouch = [action = std::move(action)](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::Ended)
            action();
        return true;
    };
}

void DisplayObject::takeFocus() {
    runtime_.touches().setFocus(*this);
}

void DisplayObject::releaseFocus() {
    if (hasFocus())
        runtime_.touches().releaseFocus();
}

bool DisplayObject::hasFocus() const {
    return runtime_.touches().hasFocus(*this);
}

Handle DisplayObject::animate(Transition transition) {
    return runtime_.timeline().addTransition(*this, std::move(transition));
}

void DisplayObject::animateInTurn(std::vector<Transition> steps) {
    if (steps.empty())
        return;
    Transition first = std::move(steps.front());
    steps.erase(steps.begin());
    // The next step is started before the callback runs, so that the callback can cancel it.
    first.onComplete = [this, rest = std::move(steps), done = std::move(first.onComplete)] {
        // After the last step the rest is empty, and this call ends the chain.
        animateInTurn(rest);
        if (done)
            done();
    };
    animate(std::move(first));
}

// With a period of 2 s and an alpha of 0.8 it takes 1 s to reach 0 and 1 s to return to 0.8, then
// starts again. The tag is held as a view from round to round, so its characters must outlive the
// blinking.
void DisplayObject::blink(Duration period, std::string_view tag) {
    const auto again = [this, period, tag] { blink(period, tag); };
    animateInTurn({{.time = period / 2, .alpha = 0, .tag = tag},
                   {.time = period / 2, .alpha = alpha_, .tag = tag, .onComplete = again}});
}

void DisplayObject::cancelTransitions(std::string_view tag) {
    runtime_.timeline().cancelTransitions(this, tag);
}

void DisplayObject::toFront() {
    if (parent_)
        parent_->restack(*this, true);
}

void DisplayObject::toBack() {
    if (parent_)
        parent_->restack(*this, false);
}

void DisplayObject::removeSelf() {
    // What was inside a removed group keeps its parent but is no longer alive, and must not be
    // removed a second time.
    if (parent_ && isAlive())
        parent_->remove(*this);
}

void DisplayObject::lookChanged() {
    revision_ = runtime_.renderer().nextRevision();
    requestPaint();
}

void DisplayObject::extentChanged() {
    lookChanged();
    if (parent_)
        parent_->forgetBounds();
}

// Its own bounds are in local coordinates and stay valid; only the parent sees them move.
void DisplayObject::placementChanged() {
    transform_ = Transform::placing(position_, xScale_, yScale_, rotation_);
    requestPaint();
    if (parent_)
        parent_->forgetBounds();
}

void DisplayObject::requestPaint() {
    noteChange();
    if (isOnScreen())
        runtime_.renderer().invalidate();
}

/// Whether it is on the screen or not: the renderer looks no deeper than a group whose revision it has seen.
void DisplayObject::noteChange() {
    const std::uint64_t revision = runtime_.renderer().nextRevision();
    if (asGroup())
        static_cast<Group*>(this)->subtreeRevision_ = revision;
    for (Group* group = parent_; group; group = group->parent_)
        group->subtreeRevision_ = revision;
}

} // namespace Engine
