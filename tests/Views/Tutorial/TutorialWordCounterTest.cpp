#include "Support/UiTest.h"

#include "Views/Tutorial/TutorialWordCounterIndicator.h"

namespace Tests {
namespace {

// The game's header lies under the counter, and must read through it.
TEST(TutorialWordCounter, DimsWhatLiesUnderItsStripAndHidesNothing) {
    Bench bench;
    const Engine::Color header{0.9, 0.6, 0.3};
    bench.stage.add<Engine::Rect>({.size = bench.runtime.contentSize(), .at = {160, 284}, .fill = header});
    bench.stage.add<Views::TutorialWordCounterIndicator>(bench.ui, Engine::Point{160, 100});
    const double halfStrip = bench.runtime.contentSize().height / 16;
    const double dim = 1 - bench.ui.theme.colorSet.transparentBlack.alpha;

    // Between the first two marks, and just below the strip.
    const Engine::Color through = bench.device.colorAt({110, 100});
    EXPECT_NEAR(through.red, dim * header.red, 0.01);
    EXPECT_NEAR(through.green, dim * header.green, 0.01);
    EXPECT_NEAR(through.blue, dim * header.blue, 0.01);
    const Engine::Color below = bench.device.colorAt({110, 100 + halfStrip + 3});
    EXPECT_NEAR(below.red, header.red, 0.01);
    EXPECT_NEAR(below.blue, header.blue, 0.01);
}

} // namespace
} // namespace Tests
