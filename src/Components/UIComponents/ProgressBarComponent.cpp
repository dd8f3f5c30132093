/*
 * Shows a value as the width of a coloured rectangle inside a slightly larger outline.
 */
#include "Components/UIComponents/ProgressBarComponent.h"

#include <algorithm>

namespace Components::UIComponents {

ProgressBarComponent::ProgressBarComponent(const Views::Context& context, const Params& params)
    : ParentView(context, params.at, params.id), barSize_(params.size), maxValue_(params.maxValue),
      fill_(add<Rect>({.cornerRadius = 2, .fill = params.initialBarColor.withAlpha(params.alpha)})) {
    add<Rect>({.size = {barSize_.width + 1, barSize_.height + 1}, .stroke = {1, params.borderColor}}).toBack();
    setValue(params.initialValue);
}

void ProgressBarComponent::setValue(std::optional<double> value) {
    // No value leaves the bar as it was.
    if (!value)
        return;
    // Values outside the range fill none or all of the bar, and a maximum of 0 gives an empty one
    // instead of a division by zero. In a bar 200 wide, 25 of 100 spans -100 to -50.
    const double share = maxValue_ > 0 ? std::clamp(*value / maxValue_, 0.0, 1.0) : 0;
    fill_.setSize({barSize_.width * share, barSize_.height});
    fill_.setLeft(-barSize_.width / 2);
}

} // namespace Components::UIComponents
