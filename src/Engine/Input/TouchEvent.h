#pragma once

#include "Engine/Core/Geometry.h"

#include <functional>

namespace Engine {

/// One step of a finger on the screen, in content coordinates.
struct TouchEvent {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Point position;
    Point start;

    [[nodiscard]] Point travel() const { return position - start; }
    /// Too far from its start to be a tap.
    [[nodiscard]] bool hasStrayed() const { return travel().length() > 10; }
    [[nodiscard]] bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// Returns true to keep the event from what lies behind.
using TouchHandler = std::function<bool(const TouchEvent&)>;

} // namespace Engine
