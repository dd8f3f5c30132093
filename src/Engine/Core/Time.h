#pragma once

#include <chrono>

// Durations are written `400ms` all over the game.
using namespace std::chrono_literals;

namespace Engine {

/// A span of game time, which stands still while the application is suspended.
using Duration = std::chrono::microseconds;

constexpr double inSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace Engine
