/*
 * Moves one display object from the pose it has at the start towards the values of a transition.
 * begin records that pose, apply blends from it along a Qt easing curve, and complete ends the
 * tween and reports it. The caller drives these in that order and checks that the tween is still
 * active before each.
 */
#include "Engine/Motion/Tween.h"

#include "Engine/Display/DisplayObject.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

QEasingCurve::Type curveOf(Easing easing) {
    // clang-format off
    switch (easing) {
    case Easing::linear:    return QEasingCurve::Linear;
    case Easing::outSine:   return QEasingCurve::OutSine;
    case Easing::inOutSine: return QEasingCurve::InOutSine;
    case Easing::outQuad:   return QEasingCurve::OutQuad;
    case Easing::inCubic:   return QEasingCurve::InCubic;
    case Easing::outQuart:  return QEasingCurve::OutQuart;
    case Easing::inQuint:   return QEasingCurve::InQuint;
    case Easing::outQuint:  return QEasingCurve::OutQuint;
    case Easing::inExpo:    return QEasingCurve::InExpo;
    case Easing::outExpo:   return QEasingCurve::OutExpo;
    case Easing::inBack:    return QEasingCurve::InBack;
    case Easing::outBack:   return QEasingCurve::OutBack;
    case Easing::inOutBack: return QEasingCurve::InOutBack;
    case Easing::outBounce: return QEasingCurve::OutBounce;
    }
    // clang-format on
    return QEasingCurve::Linear;
}

} // namespace

// The curve and the start read the transition_ member, as the parameter has been moved from by
// then. This relies on transition_ being declared before them.
Tween::Tween(DisplayObject& target, Transition transition, Duration now)
    : Registration{target.lifetime()}, target_(target), transition_(std::move(transition)),
      curve_(std::make_unique<QEasingCurve>(curveOf(transition_.easing))),
      start_(now + std::max(transition_.delay, Duration::zero())) {
    // Taking no time at all, one that restarts itself would never let the frame end.
    transition_.time = std::max<Duration>(transition_.time, 1ms);
    // A common scale overrides the separate ones: scale 2 with xScale 3 gives 2 on both axes.
    if (transition_.scale)
        transition_.xScale = transition_.yScale = transition_.scale;
    if (start_ == now)
        begin();
}

// Defined here because destroying the curve needs the complete QEasingCurve, which the header only
// declares.
Tween::~Tween() = default;

bool Tween::matches(const DisplayObject* target, std::string_view tag) const {
    return (target == nullptr || target == &target_) && (tag.empty() || tag == transition_.tag);
}

void Tween::begin() {
    // Read at the start and not on construction, so a delayed transition sets out from wherever
    // others have left the target.
    from_ = {target_.x(), target_.y(), target_.xScale(), target_.yScale(), target_.alpha(), target_.rotation()};
    hasBegun_ = true;
}

void Tween::apply(Duration now) {
    const double elapsed = inSeconds(now - start_) / inSeconds(transition_.time);
    // Started at 200 ms with a time of 500 ms, a tween is at 0.5 when the clock shows 450 ms. From
    // the end on, progress is exactly 1, so the target lands on the named values without rounding
    // from the curve.
    const double progress = elapsed >= 1 ? 1 : curve_->valueForProgress(elapsed);
    const auto towards = [progress](double from, std::optional<double> to, double current) {
        // A property that is not named keeps its current value, not the recorded one, so another
        // transition can move it at the same time.
        return to ? std::lerp(from, *to, progress) : current;
    };
    target_.setPosition(towards(from_.x, transition_.x, target_.x()), towards(from_.y, transition_.y, target_.y()));
    target_.setScale(towards(from_.xScale, transition_.xScale, target_.xScale()),
                     towards(from_.yScale, transition_.yScale, target_.yScale()));
    target_.setAlpha(towards(from_.alpha, transition_.alpha, target_.alpha()));
    target_.setRotation(towards(from_.rotation, transition_.rotation, target_.rotation()));
    if (transition_.onStep)
        transition_.onStep(progress);
}

void Tween::complete() {
    // Ended first, so that onComplete can cancel or count transitions without meeting this one.
    cancel();
    if (transition_.onComplete)
        transition_.onComplete();
}

} // namespace Engine
