/*
 * Checks the ring, the bar and the countdown by setting values, moving time on and reading back
 * the result. Values and times outside the range are tried too, and the ring and the clock must
 * leave no timer behind once they have finished.
 */
#include "Components/UIComponents/CircularProgressBarComponent.h"
#include "Components/UIComponents/ProgressBarComponent.h"
#include "Components/UIComponents/TimerComponent.h"
#include "Engine/Motion/Timeline.h"
#include "Support/UiTest.h"

namespace Components::UIComponents {
namespace {

struct ProgressAndClockTest : Tests::UiTest {
    // Clears the stage so that one test can start several clocks. The count is reset before the
    // clock exists, because one without time left runs out during this call.
    TimerComponent& startClock(std::chrono::seconds seconds) {
        stage.removeChildren();
        runOuts = 0;
        auto& clock = stage.add<TimerComponent>(ui, seconds, [this] { ++runOuts; });
        clock.show();
        return clock;
    }

    int runOuts = 0;
};

TEST_F(ProgressAndClockTest, TheRingMovesOnePerCentAFrameAndStopsOnItsTarget) {
    const std::string image = ui.paths.Commons_Folder + "circularProgressBase.png";
    auto& ring = stage.add<CircularProgressBarComponent>(ui, {.baseImage = image, .fillImage = image, .value = 80});
    ring.setValue(100, true);
    // The newer target replaces 100, and the empty value changes nothing: ten frames lead from 80
    // to 70. The last step goes from 31 to 30.5 and not past it to 30.
    ring.setValue(30.5, true);
    ring.setValue(std::nullopt, false);
    device.advance(10 * Engine::Device::frameTime);
    EXPECT_EQ(ring.value(), 70);
    device.advance(1s);
    EXPECT_EQ(ring.value(), 30.5);
    EXPECT_EQ(runtime.timeline().timerCount(), 0U);
}

TEST_F(ProgressAndClockTest, TheBarNeverLeavesItsFrame) {
    auto& bar = stage.add<ProgressBarComponent>(ui, {.size = {80, 10}, .initialValue = 25});
    // The empty value keeps the initial 25 per cent, 20 of 80; 250 and -5 end at the full length
    // and at nothing.
    const std::pair<std::optional<double>, double> cases[] = {{std::nullopt, 20}, {250, 80}, {-5, 0}};
    for (const auto& [value, length] : cases) {
        bar.setValue(value);
        EXPECT_EQ(bar.fillLength(), length);
        EXPECT_EQ(bar.width(), 81);
    }
}

TEST_F(ProgressAndClockTest, TheClockCountsDownTicksFromTwentyToTwoAndRunsOutOnce) {
    auto& clock = startClock(61s);
    EXPECT_TRUE(device.shows("۰۱:۰۱"));
    device.advance(40s);
    EXPECT_EQ(device.audio.count("timeTick"), 0);
    device.advance(1s);
    EXPECT_TRUE(device.shows("۰۰:۲۰"));
    EXPECT_EQ(device.audio.count("timeTick"), 1);
    device.advance(19'999ms);
    EXPECT_EQ(runOuts, 0);
    device.advance(1ms);
    EXPECT_EQ(runOuts, 1);

    clock.runOut();
    EXPECT_TRUE(device.shows("۰۰:۰۰"));
    EXPECT_EQ(runOuts, 1);
    // One tick for each second from 20 down to 2 makes 19.
    EXPECT_EQ(device.audio.count("timeTick"), 19);
}

TEST_F(ProgressAndClockTest, AClockWithNoTimeLeftRunsOutAtOnce) {
    const std::function<void()> cases[] = {[this] { startClock(0s); }, [this] { startClock(-70s); },
                                           [this] {
                                               auto& clock = startClock(300s);
                                               // 300 s less 3600 s would be negative; the clock
                                               // must stop at zero without any time passing.
                                               clock.decreaseSecondsValue(1h);
                                               clock.update();
                                           }};
    for (const auto& start : cases) {
        start();
        EXPECT_TRUE(device.shows("۰۰:۰۰"));
        EXPECT_EQ(runOuts, 1);
        EXPECT_EQ(runtime.timeline().timerCount(), 0U);
    }
}

} // namespace
} // namespace Components::UIComponents
