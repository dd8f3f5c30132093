#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Motion/Transition.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Dispatcher;
class DisplayObject;
class Tween;

/// Game time, and the timers, transitions and per-frame callbacks that run on it. Within a frame each fires at its
/// own moment, so a chain of them takes exactly as long as its links, whatever the frame rate.
/// Games reach it through Scope and DisplayObject::animate.
class Timeline {
public:
    explicit Timeline(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

    [[nodiscard]] Duration now() const { return now_; }
    void advance(Duration elapsed);

    /// Without a number of times it repeats for as long as its owner lives.
    Handle addTimer(Lifetime owner, Duration period, std::optional<int> times, std::function<void()> action);
    Handle addFrameCallback(Lifetime owner, std::function<void(Duration)> action);
    Handle addTransition(DisplayObject& target, Transition transition);
    /// A null target or an empty tag matches any.
    void cancelTransitions(const DisplayObject* target, std::string_view tag);

    /// Per-frame callbacks included.
    [[nodiscard]] std::size_t timerCount() const;
    [[nodiscard]] std::size_t transitionCount() const;

private:
    struct Timer : Registration {
        Duration due;
        Duration period;
        std::optional<int> timesLeft;
        std::function<void()> action;

        [[nodiscard]] Duration nextMoment() const { return due; }
    };
    struct FrameCallback : Registration {
        std::function<void(Duration)> action;
    };

    bool runNextUpTo(Duration limit);
    void moveTo(Duration moment);
    void fire(Timer& timer);

    Dispatcher& dispatcher_;
    Duration now_{};
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<FrameCallback>> frameCallbacks_;
};

} // namespace Engine
