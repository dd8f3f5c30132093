/*
 * Checks how long the window may sleep between frames. The fixture asks for the sleep that suits
 * the current timeline, and the tests then run a frame of that length to see that it lands on the
 * due moment. No value means that frames must keep coming.
 */
#include "Engine/Desktop/FramePacing.h"

#include "Engine/Motion/Timeline.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

struct FramePacingTest : Tests::EngineTest {
    [[nodiscard]] std::optional<Duration> sleep(bool isTouched = false) const {
        return timeToSleep(runtime.timeline(), isTouched);
    }

    Actor& view = stage.add<Actor>();
};

TEST_F(FramePacingTest, ASleepEndsAtTheNextDueMomentAndAFrameThatLongReachesIt) {
    EXPECT_EQ(sleep(), longestSleep);
    view.scope.after(5s, note("late"));
    // Five seconds is beyond the longest sleep, so the timer does not change the result.
    EXPECT_EQ(sleep(), longestSleep);

    view.scope.every(300ms, note("tick"));
    device.advance(100ms);
    EXPECT_EQ(sleep(), 200ms);
    device.frame(*sleep());
    EXPECT_EQ(takeLog(), Log{"tick"});
    EXPECT_EQ(sleep(), 300ms);
    EXPECT_EQ(sleep(true), std::nullopt);

    // A transition that waits lets the window sleep until it begins, and then keeps every frame.
    view.animate({.time = 100ms, .delay = 50ms, .x = 10, .onComplete = note("moved")});
    EXPECT_EQ(sleep(), 50ms);
    device.frame(*sleep());
    EXPECT_EQ(sleep(), std::nullopt);
    device.advance(100ms);
    EXPECT_EQ(takeLog(), Log{"moved"});
    // The tick restarted at 300ms, and the delay of 50ms and the 100ms of movement have passed
    // since.
    EXPECT_EQ(sleep(), 300ms - 150ms);
}

TEST_F(FramePacingTest, OnlyACallbackThatAsksForFramesKeepsThemComing) {
    int watched = 0;
    // This callback runs with whatever frames come but does not ask for any, unlike eachFrame
    // below.
    view.scope.eachFrameThatRuns([&](Duration) { ++watched; });
    EXPECT_EQ(sleep(), longestSleep);
    device.frame(*sleep());
    EXPECT_EQ(watched, 1);

    const Handle animation = view.scope.eachFrame([](Duration) {});
    EXPECT_EQ(sleep(), std::nullopt);
    animation.cancel();
    EXPECT_EQ(sleep(), longestSleep);
}

} // namespace
} // namespace Engine
