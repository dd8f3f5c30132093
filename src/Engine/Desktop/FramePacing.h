#pragma once

#include "Engine/Core/Time.h"

#include <optional>

namespace Engine {

class Timeline;

/// A window with nothing due sleeps, but not for longer than this, for whatever watches the time in frames.
inline constexpr Duration longestSleep = 1s;

/// How long a window may sleep after a frame: not at all while a finger is down or something on the timeline moves in
/// every frame, and otherwise until the next moment that is due.
[[nodiscard]] std::optional<Duration> timeToSleep(const Timeline& timeline, bool isTouched);

} // namespace Engine
