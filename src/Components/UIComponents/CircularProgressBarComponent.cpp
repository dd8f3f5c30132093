/*
 * Keeps a shown value and a target apart, and lets a frame callback close the gap when the change
 * is animated.
 */
#include "Components/UIComponents/CircularProgressBarComponent.h"

#include <algorithm>

namespace Components::UIComponents {

CircularProgressBarComponent::CircularProgressBarComponent(const Views::Context& context, const Params& params)
    : ParentView(context, params.at, params.id),
      fill_(add<Image>({.path = params.fillImage, .size = Size::square(params.size)})) {
    add<Image>({.path = params.baseImage, .size = fill_.size()}).toBack();
    setValue(params.value, false);
}

void CircularProgressBarComponent::setValue(std::optional<double> value, bool isAnimated) {
    if (!value)
        return;
    finalValue_ = std::clamp(*value, 0.0, 100.0);
    // A running animation needs no cancelling here: its next step finds the target reached and
    // stops.
    if (!isAnimated)
        showValue(finalValue_);
    else if (!animation_.isActive())
        animation_ = scope.eachFrame([this](Engine::Duration) { step(); });
}

void CircularProgressBarComponent::step() {
    // From 40 towards 42.5 it shows 41, 42 and 42.5. The clamp lands exactly on the target, so the
    // equality below is met.
    showValue(std::clamp(finalValue_, value_ - 1, value_ + 1));
    if (value_ == finalValue_)
        animation_.cancel();
}

void CircularProgressBarComponent::showValue(double value) {
    value_ = value;
    fill_.setWipe(value / 100);
}

} // namespace Components::UIComponents
