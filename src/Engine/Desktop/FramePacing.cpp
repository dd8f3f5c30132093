/*
 * Works out the sleep between frames; no value means no sleep at all.
 */
#include "Engine/Desktop/FramePacing.h"

#include "Engine/Motion/Timeline.h"

#include <algorithm>

namespace Engine {

std::optional<Duration> timeToSleep(const Timeline& timeline, bool isTouched) {
    if (isTouched)
        return std::nullopt;
    const std::optional<Duration> next = timeline.nextMoment();
    if (next && *next <= timeline.now())
        return std::nullopt;
    // A moment 0.4 s away gives 0.4 s, one 3 s away gives 1 s.
    return next ? std::min(*next - timeline.now(), longestSleep) : longestSleep;
}

} // namespace Engine
