/*
 * Drives the alert box on a headless screen, with a clock that the tests move by hand. An alert is
 * shown through the bench, given time to open, and then tapped and stepped through its closing,
 * with pixels, texts and positions read off the device on the way. The last test builds a bench of
 * its own for each screen size, to check the layout of long bodies.
 */
#include "Support/UiTest.h"

#include "Engine/Display/Shapes.h"
#include "Engine/Display/Text.h"

namespace Tests {
namespace {

using namespace testing;

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

void show(Bench& bench, Data::AlertOverlayParams params) {
    bench.alerts.showAlertOverlay(std::move(params));
    // Lets the opening play, so that the tests start from an open box.
    bench.device.advance(240ms);
}

struct Alert : UiTest {
    bool isShowing() { return runtime.scenes().isCurrent<Scenes::AlertOverlay>(); }
};

TEST_F(Alert, APressRunsItsActionAtOnceAndClosesTheBoxIn320Milliseconds) {
    int confirmed = 0;
    int refused = 0;
    show(*this, {.title = "سکه",
                 .firstButtonAction = [&] { ++confirmed; },
                 .hasSecondButton = true,
                 .secondButtonAction = [&] { ++refused; }});
    EXPECT_DOUBLE_EQ(device.get("firstButton").left() - device.get("secondButton").right(), 20);

    device.tap("firstButton");
    // These two taps land while the box is closing: one press settles the whole alert, so neither
    // action runs again.
    device.tap("secondButton");
    device.tap("firstButton");
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(refused, 0);

    device.advance(319ms);
    EXPECT_TRUE(isShowing());
    device.advance(1ms);
    EXPECT_FALSE(isShowing());
}

/// The dim stays whole while the box swells, then fades over 200 ms; the box has faded by itself well before that.
TEST_F(Alert, TheDimOutlastsTheBoxAndGoesLast) {
    // The corner shows the dim alone, the middle shows the box over it.
    const Engine::Point corner{4, 4};
    const Engine::Point middle = ui.screen().center();
    // A white ground makes the sum simple: black of alpha a over white leaves a red of 1 - a.
    stage.add<Engine::Rect>({.size = ui.screen(), .at = middle, .fill = Engine::Color{1, 1, 1}});
    show(*this, {.title = "سکه"});
    ASSERT_NE(device.colorAt(middle), device.colorAt(corner));

    const double fullDim = ui.theme.colorSet.transparentBlack.alpha;
    device.tap("firstButton");
    struct Moment {
        int ms;
        double dim; ///< How much of the dim is left.
        bool boxShows;
    };
    Engine::Duration past{};
    // The dim is whole for 120 ms and then fades evenly until 320: at 130 ms (320 - 130) / 200 =
    // 0.95 is left, at 250 ms 0.35, at 310 ms 0.05.
    for (const Moment moment : std::vector<Moment>{
             {60, 1, true}, {130, 0.95, true}, {250, 0.35, false}, {310, 0.05, false}, {330, 0, false}}) {
        SCOPED_TRACE(moment.ms);
        // The moments count from the tap, so the clock moves by the difference: 60, 70, 120, 60
        // and 20 ms.
        device.advance(std::chrono::milliseconds(moment.ms) - past);
        past = std::chrono::milliseconds(moment.ms);
        const Engine::Color seen = device.colorAt(corner);
        EXPECT_NEAR(seen.red, 1 - fullDim * moment.dim, 0.02);
        EXPECT_EQ(device.colorAt(middle) != seen, moment.boxShows);
    }
    EXPECT_FALSE(isShowing());
}

TEST_F(Alert, TheClosingOfOneDoesNotTakeTheNextWithIt) {
    // The action opens the second alert while the first is about to close. Two seconds outlast
    // that closing by far, so an end that hit whichever alert is current would show.
    show(*this, {.title = "یک", .firstButtonAction = [&] { alerts.showFailure("دو"); }});
    device.tap("firstButton");
    device.advance(2s);
    EXPECT_THAT(device.visibleTexts(), UnorderedElementsAre("خطا", "دو", "باشه"));
}

TEST_F(Alert, WithoutAnimationItStaysAndItsButtonKeepsWorking) {
    int presses = 0;
    show(*this, {.firstButtonAction = [&] { ++presses; }, .secondButtonText = "نه", .hideWithoutAnimation = true});
    device.tap("firstButton");
    device.advance(1s);
    device.tap("firstButton");
    EXPECT_EQ(presses, 2);
    // A text alone makes no second button; that takes hasSecondButton.
    EXPECT_EQ(device.find("secondButton"), nullptr);
}

TEST_F(Alert, CutsItsBodyAfter550CharactersNotBytes) {
    // Five characters times 110 make exactly 550, though 990 bytes in UTF-8. One letter more and
    // the first 550 are kept, with dots after them.
    const std::string whole = repeated("سلام ", 110);
    show(*this, {.contentText = whole, .mustSetWidth = true});
    EXPECT_THAT(device.visibleTexts(), Contains(whole));
    show(*this, {.contentText = whole + "م", .mustSetWidth = true});
    EXPECT_THAT(device.visibleTexts(), Contains(whole + "..."));
}

TEST(AlertBody, StaysInsideTheBoxAndClearOfTheButtonsOnEveryScreen) {
    for (const Engine::PixelSize screen : {Engine::PixelSize{540, 720}, {480, 720}, {405, 720}, {324, 720}}) {
        // The first two bodies have 600 characters and so get cut; the third has just 400 but
        // breaks into 200 lines, so its height is the problem.
        for (const std::string& body : {repeated("شستشو ", 100), repeated("W", 600), repeated("ا\n", 200)}) {
            for (const bool mustSetWidth : {true, false}) {
                Bench bench(screen);
                show(bench, {.title = "خطا", .contentText = body, .mustSetWidth = mustSetWidth});
                // Takes the body to be the last visible object; the cast to a reference throws if
                // that is not a text.
                const auto& text = dynamic_cast<const Engine::Text&>(*bench.device.visibleObjects().back());
                EXPECT_LE(text.bottom(), bench.device.get("firstButton").top() + 1e-9);
                EXPECT_LE(text.width(), bench.ui.screen().width * bench.ui.theme.alertTextWidthRatio + 1e-9);
            }
        }
    }
}

} // namespace
} // namespace Tests
