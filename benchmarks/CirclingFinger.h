#pragma once

#include "Engine/Core/Geometry.h"

#include <cmath>

namespace Benchmarks {

/// Where a finger that drags the board round its middle is, in content units, after this many radians.
inline Engine::Point circlingFinger(double angle) {
    return Engine::Point{160, 280} + Engine::Point{std::sin(angle), std::cos(angle)} * 80;
}

} // namespace Benchmarks
