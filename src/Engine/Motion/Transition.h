#pragma once

#include "Engine/Core/Time.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

enum class Easing {
    linear,
    outSine,
    inOutSine,
    outQuad,
    inCubic,
    outQuart,
    inQuint,
    outQuint,
    inExpo,
    outExpo,
    inBack,
    outBack,
    inOutBack,
    outBounce,
};

/// A timed change of a display object, from wherever it stands when the delay is over to the values named here.
struct Transition {
    Duration time = 500ms;
    Duration delay{};
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale; ///< Both axes.
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    std::optional<double> rotation;
    Easing easing = Easing::linear;
    std::string_view tag;               ///< A literal by which a family of transitions is cancelled.
    std::function<void(double)> onStep; ///< Gets the eased progress, to animate anything else.
    std::function<void()> onComplete;   ///< Not called if the transition is cancelled or its target removed.
};

} // namespace Engine
