/*
 * Drives timers and transitions with the device's simulated time, and checks when their callbacks
 * run and where values stand in between. Tests step the clock by frames or spans, then look at the
 * view's properties or at the log, which stamp() and note() fill. Since the tests set the pace,
 * the expected moments and halfway values can be exact.
 */
#include "Engine/Motion/Timeline.h"

#include "Support/EngineTest.h"

#include <set>

namespace Engine {
namespace {

struct TimelineTest : Tests::EngineTest {
    auto stamp(const std::string& name) {
        // The time is read when the callback runs, not when it is made, so a tick at 200 ms logs
        // "tick200".
        return [this, name] { log.push_back(name + std::to_string(runtime.timeline().now() / 1ms)); };
    }

    Actor& view = stage.add<Actor>();
};

TEST_F(TimelineTest, TimersAndTransitionsFireAtTheirOwnMomentsEvenWithinOneLongFrame) {
    view.scope.repeat(3, 100ms, stamp("tick"));
    // The inner timer is made at 150 while the frame runs on to 1000. It must count from 150 and
    // come at 175, ahead of the tick at 200.
    view.scope.after(150ms, [this] { view.scope.after(25ms, stamp("chained")); });
    // The first ends at 20 + 100 = 120 and the second starts there, ending at 120 + 130 = 250.
    view.animateInTurn(
        {{.time = 100ms, .delay = 20ms, .onComplete = stamp("first")}, {.time = 130ms, .onComplete = stamp("second")}});
    const Handle cancelled = view.scope.after(200ms, stamp("cancelled"));
    // Cancels one millisecond before the other is due, within the same frame.
    view.scope.after(199ms, [cancelled] { cancelled.cancel(); });

    device.frame(1s);
    EXPECT_EQ(log, (Log{"tick100", "first120", "chained175", "tick200", "second250", "tick300"}));
}

TEST_F(TimelineTest, ATransitionStartsFromWhereItsTargetStandsAfterTheDelay) {
    view.animate({.time = 100ms, .delay = 100ms, .x = 200, .scale = 3, .alpha = 0});
    device.advance(50ms);
    view.setPosition(100, 7);
    // The clock is now at 150, halfway through a transition that began at 100. From the x of 100
    // set during the delay, halfway to 200 is 150; from the old x of 0 it would be 100. Height was
    // not asked for, so the 7 stays.
    device.advance(100ms);
    EXPECT_EQ(view.position(), (Point{150, 7}));
    EXPECT_DOUBLE_EQ(view.yScale(), 2);
    EXPECT_DOUBLE_EQ(view.alpha(), 0.5);
}

TEST_F(TimelineTest, EveryEasingHasItsOwnCurveAndEndsExactlyOnTarget) {
    // Two easings with the same value at 30 ms would share one entry, so the set reaches the full
    // count only if all differ there.
    std::set<double> earlyPositions;
    // Counts on outBounce being the last enumerator; one added after it would go untested.
    constexpr int easingCount = static_cast<int>(Easing::outBounce) + 1;
    for (int easing = 0; easing < easingCount; ++easing) {
        view.setX(0);
        view.animate({.time = 100ms, .x = 0.3, .easing = static_cast<Easing>(easing)});
        device.advance(30ms);
        earlyPositions.insert(view.x());
        device.advance(70ms);
        // Compared exactly on purpose: 0.3 has no exact binary form, so an end reached by adding
        // up steps could miss it.
        EXPECT_EQ(view.x(), 0.3) << easing;
    }
    EXPECT_EQ(std::ssize(earlyPositions), easingCount);
}

TEST_F(TimelineTest, CancellingByTagStopsThatFamilyOnly) {
    auto& other = stage.add<Group>();
    view.animate({.time = 100ms, .x = 100, .tag = "swap", .onComplete = note("cancelled")});
    view.animate({.time = 100ms, .y = 100});
    // The first link ends at 10 ms, so the second is under way when the tag is cancelled at 50.
    // The untagged move in y runs on to 100, while x stays at 50 and no completion is logged.
    other.animateInTurn({{.time = 10ms, .tag = "swap"}, {.time = 100ms, .tag = "swap", .onComplete = note("chain")}});
    device.advance(50ms);
    runtime.cancelTransitions("swap");
    device.advance(1s);
    EXPECT_EQ(view.position(), (Point{50, 100}));
    EXPECT_EQ(log, Log());
}

TEST_F(TimelineTest, BlinkingGoesOnUntilCancelled) {
    view.blink(200ms, "blink");
    // Five and a half cycles of 200 ms leave the view at its faintest; 100 ms more completes the
    // sixth.
    device.advance(1100ms);
    EXPECT_EQ(view.alpha(), 0);
    device.advance(100ms);
    EXPECT_EQ(view.alpha(), 1);
    view.cancelTransitions("blink");
    EXPECT_EQ(runtime.timeline().transitionCount(), 0U);
}

TEST_F(TimelineTest, TimeStandsStillWhileSuspended) {
    view.scope.after(100ms, note("timer"));
    view.animate({.time = 100ms, .x = 100});
    device.advance(50ms);
    device.suspend();
    // These ten seconds count for nothing: the 50 ms before and the 50 after make up the whole
    // 100.
    device.advance(10s);
    device.resume();
    EXPECT_EQ(view.x(), 50);
    EXPECT_EQ(log, Log());
    device.advance(50ms);
    EXPECT_EQ(log, Log{"timer"});
}

TEST_F(TimelineTest, WhatRestartsItselfWithoutDelayStillLetsTheFrameEnd) {
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // Each run leads to the next with no time passing. A frame that served whatever had just
        // fallen due until nothing was left would never return.
        view.animate({.time = 0ms, .onComplete = [&] { view.scope.after(0ms, again); }});
    };
    again();
    device.frame();
    EXPECT_LT(runs, 20);
}

} // namespace
} // namespace Engine
