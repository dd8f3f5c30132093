/*
 * Advances game time from event to event instead of in one jump per frame. advance repeatedly
 * picks the earliest timer or transition moment within the frame, moves the clock there, which
 * applies the running transitions, and then fires, begins or completes what was found. Once the
 * clock stands at the frame's end, the per-frame callbacks run, and only then are ended entries
 * erased. Handlers may therefore add or cancel entries while the loops are under way.
 */
#include "Engine/Motion/Timeline.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Motion/Tween.h"

#include <algorithm>
#include <ranges>

namespace Engine {
namespace {

constexpr auto isActive = [](const auto& entry) { return entry->isActive(); };
constexpr auto hasEnded = [](const auto& entry) { return !entry->isActive(); };

/// Of those due at the same moment, the oldest.
template <class Entry>
std::shared_ptr<Entry> earliestUpTo(const std::vector<std::shared_ptr<Entry>>& entries, Duration limit) {
    const std::shared_ptr<Entry>* earliest = nullptr;
    for (const auto& entry : entries) {
        const Duration moment = entry->nextMoment();
        // The strict comparison lets the entry added first win a tie.
        if (moment <= limit && entry->isActive() && (!earliest || moment < (*earliest)->nextMoment()))
            earliest = &entry;
    }
    return earliest ? *earliest : nullptr;
}

} // namespace

void Timeline::advance(Duration elapsed) {
    dispatcher_.run([] {}); // What was posted from outside any handler comes first.

    const Duration end = now_ + elapsed;
    while (runNextUpTo(end)) {
    }
    moveTo(end);

    // Iterating over a copy lets a callback add others, which first run in the next frame. The
    // check for each one skips those cancelled by an earlier callback.
    for (const auto& callback : std::vector(frameCallbacks_)) {
        if (callback->isActive())
            dispatcher_.run([&] { callback->action(elapsed); });
    }
    std::erase_if(timers_, hasEnded);
    std::erase_if(tweens_, hasEnded);
    std::erase_if(frameCallbacks_, hasEnded);
}

bool Timeline::runNextUpTo(Duration limit) {
    const auto timer = earliestUpTo(timers_, limit);
    // The timer's due time caps the search, so a transition goes first when both fall on the same
    // moment. With a timer due at 100 ms and a transition ending at 100 ms, the transition
    // completes now and the timer fires on the next call.
    const auto tween = earliestUpTo(tweens_, timer ? timer->due : limit);
    if (!timer && !tween)
        return false;

    // Moving on runs the transitions' step callbacks, which may cancel what was found.
    moveTo(tween ? tween->nextMoment() : timer->due);
    // For a transition at its end, moveTo has already applied the final values, so complete only
    // has to report it.
    if (!tween)
        fire(*timer);
    else if (tween->isActive() && tween->hasBegun())
        dispatcher_.run([&] { tween->complete(); });
    else if (tween->isActive())
        tween->begin();
    return true;
}

void Timeline::moveTo(Duration moment) {
    if (moment == now_)
        return;
    now_ = moment;
    dispatcher_.run([this] {
        // By index, since a step callback may start further transitions.
        for (const std::size_t index : std::views::iota(std::size_t{0}, tweens_.size())) {
            // The index range was fixed before the loop, so transitions started meanwhile are not
            // applied in this pass. The reference stays valid when the vector grows, because it
            // holds pointers to the tweens.
            if (Tween& tween = *tweens_[index]; tween.hasBegun() && tween.isActive())
                tween.apply(now_);
        }
    });
}

void Timeline::fire(Timer& timer) {
    if (!timer.isActive())
        return;
    // Counting from the due time, not from the frame, avoids drift: a 16 ms timer in a 50 ms frame
    // fires at 16, 32 and 48. The timer is rescheduled or cancelled before its action runs, so the
    // action already sees the new state.
    timer.due += timer.period;
    if (timer.timesLeft && --*timer.timesLeft == 0)
        timer.cancel();
    dispatcher_.run(timer.action);
}

Handle Timeline::addTimer(Lifetime owner, Duration period, std::optional<int> times, std::function<void()> action) {
    // A period of zero would leave the timer due at the same moment forever, and advance would
    // never finish.
    period = std::max<Duration>(period, 1ms);
    timers_.push_back(
        std::make_shared<Timer>(Timer{{std::move(owner)}, now_ + period, period, times, std::move(action)}));
    return Handle(timers_.back());
}

Handle Timeline::addFrameCallback(Lifetime owner, std::function<void(Duration)> action, Pace pace) {
    frameCallbacks_.push_back(
        std::make_shared<FrameCallback>(FrameCallback{{std::move(owner)}, std::move(action), pace}));
    return Handle(frameCallbacks_.back());
}

Handle Timeline::addTransition(DisplayObject& target, Transition transition) {
    tweens_.push_back(std::make_shared<Tween>(target, std::move(transition), now_));
    return Handle(tweens_.back());
}

void Timeline::cancelTransitions(const DisplayObject* target, std::string_view tag) {
    for (const auto& tween : tweens_) {
        if (tween->isActive() && tween->matches(target, tag))
            tween->cancel();
    }
}

std::optional<Duration> Timeline::nextMoment() const {
    const bool movesEachFrame =
        std::ranges::any_of(tweens_, [](const auto& tween) { return tween->isActive() && tween->hasBegun(); }) ||
        std::ranges::any_of(frameCallbacks_, [](const auto& callback) {
            return callback->isActive() && callback->pace == Pace::everyFrame;
        });
    if (movesEachFrame)
        return now_;
    std::optional<Duration> next;
    const auto consider = [&next](const auto& entries) {
        for (const auto& entry : entries) {
            if (entry->isActive() && (!next || entry->nextMoment() < *next))
                next = entry->nextMoment();
        }
    };
    consider(timers_);
    // Transitions that have begun returned now_ above, so those left here are still waiting and
    // give their start.
    consider(tweens_);
    return next;
}

std::size_t Timeline::timerCount() const {
    return std::ranges::count_if(timers_, isActive) + std::ranges::count_if(frameCallbacks_, isActive);
}

std::size_t Timeline::transitionCount() const {
    return std::ranges::count_if(tweens_, isActive);
}

} // namespace Engine
