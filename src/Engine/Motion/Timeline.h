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
    /// Whether a per-frame callback keeps the frames coming, or only runs in those that something else asks for.
    enum class Pace { everyFrame, framesThatRun };

    explicit Timeline(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

    [[nodiscard]] Duration now() const { return now_; }
    void advance(Duration elapsed);

    /// Without a number of times it repeats for as long as its owner lives.
    Handle addTimer(Lifetime owner, Duration period, std::optional<int> times, std::function<void()> action);
    /// Per-frame callbacks run after the frame's timers, in the order in which they were added.
    Handle addFrameCallback(Lifetime owner, std::function<void(Duration)> action, Pace pace = Pace::everyFrame);
    Handle addTransition(DisplayObject& target, Transition transition);
    /// A null target or an empty tag matches any.
    void cancelTransitions(const DisplayObject* target, std::string_view tag);

    /// The moment by which the next frame must come: now while a transition moves or a callback asks for every
    /// frame, else the next timer or the start of a transition that waits. None while nothing is due at all.
    [[nodiscard]] std::optional<Duration> nextMoment() const;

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
        Pace pace;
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
