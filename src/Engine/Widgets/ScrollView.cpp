/*
 * Moves a content group inside a clipped window, by finger, by momentum or by `scrollTo`. A touch
 * that begins is grabbed, its moves are followed, and its end turns the recent finger samples into
 * a velocity for `glide`. All these paths move the content through `place`, which also updates the
 * rows and tells `onScroll`. Positions at rest lie between `lowestPosition` and 0 on each axis.
 */
#include "Engine/Widgets/ScrollView.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Display/Shapes.h"
#include "Engine/Input/TouchRouter.h"
#include "Engine/Motion/Timeline.h"
#include "Engine/Widgets/Glide.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Phase = TouchEvent::Phase;

// Without friction, a fling at 900 units per second runs (900 - 15) / 3 = 295 units, unless an end
// is nearer.
constexpr double freeDecay = 3;
/// Only the end of a drag gives it momentum: a finger that has paused this long leaves none.
constexpr Duration velocityWindow = 100ms;
/// How much of the finger's way the content still follows beyond an end.
constexpr double giveBeyondEnds = 0.4;

// The part beyond an end is scaled and the rest left alone. With a lowest of -300, position 50
// becomes 20 at factor 0.4, 20 becomes 50 again at 1 / 0.4, and factor 0 simply clamps.
double scaledBeyondEnds(double position, double lowest, double factor) {
    const double within = std::clamp(position, lowest, 0.0);
    return within + (position - within) * factor;
}

Point scaledBeyondEnds(Point position, Point lowest, double factor) {
    return {scaledBeyondEnds(position.x, lowest.x, factor), scaledBeyondEnds(position.y, lowest.y, factor)};
}

} // namespace

// The outer group sits at the window's top-left corner, so the inner one's position is the scroll
// offset alone and starts at 0.
ScrollView::ScrollView(Runtime& runtime, const Params& params)
    : Actor(runtime, params.at), params_(params), content_(add<Group>(params.size.center() * -1).add<Group>()) {
    setClip(Box::centered(params.size));
    add<Rect>({.size = params.size, .fill = params.background}).toBack();
    onTouch = [this](const TouchEvent& event) { return handleTouch(event); };

    // In front of the content, so that a touch meant to stop it presses nothing that happens to pass by.
    add<Rect>({.size = params.size}).onTouch = [this](const TouchEvent& event) {
        if (event.phase != Phase::Began || !isVisiblyGliding())
            return false;
        takeTouch(event);
        return true;
    };
}

void ScrollView::scrollTo(Point position, Duration time) {
    // A glide or an earlier scroll still running would go on placing the content against this one.
    content_.cancelTransitions();
    const Point from = contentPosition();
    const Point to = scaledBeyondEnds(position, lowestPosition(), 0);
    const auto step = [this, from, to](double progress) { place(from * (1 - progress) + to * progress); };
    if (time > Duration::zero())
        content_.animate({.time = time, .easing = Easing::outQuad, .onStep = step});
    else
        place(to);
}

void ScrollView::setRows(NearbyRows::Params rows) {
    if (!rows_)
        rows_.emplace(content_);
    // The sign turns because the content moves up as the window moves down: at position -120 the
    // window's top is at 120 in the content.
    rows_->reset(std::move(rows), -contentPosition().y, params_.size.height);
}

void ScrollView::takeTouch(const TouchEvent& event) {
    runtime().touches().suppressTap();
    grab(event);
}

void ScrollView::takeSidewaysDrag(const TouchEvent& event) {
    constexpr double dragDistance = 10;
    if (event.phase == Phase::Moved && std::abs(event.travel().x) > dragDistance)
        takeTouch(event);
}

// Phases after `Began` count only while this view has the focus, so a touch that it has released,
// or never took, is refused.
bool ScrollView::handleTouch(const TouchEvent& event) {
    if (event.phase == Phase::Began) {
        grab(event);
    } else if (!hasFocus()) {
        return false;
    } else if (event.phase == Phase::Cancelled) {
        settle();
    } else {
        follow(contentToLocal(event.position));
        if (event.phase == Phase::Ended)
            glide(fingerVelocity());
    }
    // A travel of 30 across and 10 down lets go, as 30 exceeds twice 10. The content has already
    // followed this event by then.
    if (params_.scrolling.leavesSidewaysSwipes && event.hasStrayed() &&
        std::abs(event.travel().x) > 2 * std::abs(event.travel().y))
        releaseFocus();
    if (params_.listener)
        params_.listener(event);
    return true;
}

void ScrollView::grab(const TouchEvent& event) {
    takeFocus();
    const Point finger = contentToLocal(event.position);
    samples_.clear();
    // Gives the new touch its first sample, with none of the last touch's left to distort the
    // velocity.
    record(finger);
    // A locked view leaves a running `scrollTo` alone.
    if (params_.scrolling.isLocked)
        return;
    content_.cancelTransitions();
    // Undoes the reduced give before measuring the offset, as `follow` applies it again. Content
    // held 20 beyond an end counts as 50 here and comes out as 20, so it does not jump when
    // caught.
    grabOffset_ = scaledBeyondEnds(contentPosition(), lowestPosition(), 1 / giveBeyondEnds) - finger;
}

void ScrollView::follow(Point finger) {
    record(finger);
    const Point wanted =
        scaledBeyondEnds(finger + grabOffset_, lowestPosition(), params_.scrolling.bounces ? giveBeyondEnds : 0);
    if (!params_.scrolling.bounces)
        grabOffset_ = wanted - finger; // Turning back at an end moves the content at once.
    // Only the change is filtered, so an axis the finger may not move keeps its position.
    place(contentPosition() + alongFreeAxes(wanted - contentPosition()));
}

void ScrollView::record(Point finger) {
    const Duration now = runtime().timeline().now();
    // `follow` records the `Ended` event too, so after a long pause just that one sample is left
    // and the velocity is zero.
    std::erase_if(samples_, [now](const Sample& sample) { return now - sample.time > velocityWindow; });
    samples_.push_back({now, finger});
}

Point ScrollView::fingerVelocity() const {
    const double time = inSeconds(samples_.back().time - samples_.front().time);
    const Point way = alongFreeAxes(samples_.back().finger - samples_.front().finger);
    constexpr double tremor = 4;
    if (time == 0 || way.length() < tremor)
        return {};
    // The smaller factor caps the speed and keeps the direction: 60 units in 0.02 s would be 3000
    // per second, but a maximum of 2 per millisecond makes it 2000.
    return way * std::min(1 / time, params_.scrolling.maxVelocity * 1000 / way.length());
}

void ScrollView::glide(Point velocity) {
    const Point from = contentPosition();
    const Point lowest = lowestPosition();
    const double decay = freeDecay + params_.scrolling.friction;
    const Glide across({from.x, velocity.x, lowest.x, decay, params_.scrolling.bounces});
    const Glide down({from.y, velocity.y, lowest.y, decay, params_.scrolling.bounces});
    // The axis that finishes first stays at its rest while the other goes on.
    const double duration = std::max(across.duration(), down.duration());
    // Content within its ends and without speed needs no motion, and a running animation is left
    // to finish.
    if (duration <= 0)
        return;

    content_.cancelTransitions();
    momentumRest_ = {across.positionAt(duration), down.positionAt(duration)};
    momentum_ =
        content_.animate({.time = std::chrono::ceil<Duration>(std::chrono::duration<double>(duration)),
                          .onStep = [this, across, down, duration](double progress) {
                              place({across.positionAt(progress * duration), down.positionAt(progress * duration)});
                          }});
}

/// The last few units do not count: each touch that stops a spring starts it anew, and quick taps would never land.
bool ScrollView::isVisiblyGliding() const {
    constexpr double unnoticed = 6;
    return momentum_.isActive() && (momentumRest_ - contentPosition()).length() > unnoticed;
}

void ScrollView::place(Point position) {
    // An unchanged position also spares the callback.
    if (position == contentPosition())
        return;
    content_.setPosition(position);
    // Rows come before `onScroll`, so its handler finds those for the new position made.
    if (rows_)
        rows_->follow(-position.y, params_.size.height);
    if (params_.onScroll)
        params_.onScroll();
}

Point ScrollView::lowestPosition() const {
    const Size reach = scrollSize_ ? *scrollSize_ : Size{content_.localBounds().right, content_.localBounds().bottom};
    // Content 500 long in a window of 200 gives -300; content that fits gives 0 and cannot scroll.
    return {std::min(params_.size.width - reach.width, 0.0), std::min(params_.size.height - reach.height, 0.0)};
}

Point ScrollView::alongFreeAxes(Point vector) const {
    const Scrolling& scrolling = params_.scrolling;
    if (scrolling.isLocked)
        return {};
    return {scrolling.isHorizontal ? vector.x : 0, scrolling.isVertical ? vector.y : 0};
}

} // namespace Engine
