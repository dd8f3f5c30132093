/*
 * Plays touches and time against a single button and checks what it shows, sounds and calls. The
 * fixture adds the button anew for each test and counts releases in its handler. The tests read
 * that count together with the scale: 1 at rest, 0.9 under a finger, 1.1 at the height of a pop.
 */
#include "Support/Screen.h"
#include "Support/UiTest.h"

#include "Components/UIComponents/ButtonComponent.h"

namespace Tests {
namespace {

using Components::UIComponents::ButtonComponent;

struct Button : UiTest {
    int releases = 0;
    ButtonComponent& button = stage.add<ButtonComponent>(
        ui, {.id = "button",
             .imageSet = {ui.paths.Overlay_Folder + "confirmButton.png", ui.paths.Overlay_Folder + "Cancel.png"},
             .size = {100, 40},
             .at = {200, 300},
             .onRelease = [this] { ++releases; }});
};

// The button reaches 50 to each side and 20 up and down; half again is 75 and 30. From (200, 300),
// a release at x = 275 or y = 330 lies on the limit, which no longer counts.
TEST_F(Button, AReleaseCountsStrictlyWithinHalfAgainItsSize) {
    const struct {
        Engine::Point release;
        bool counts;
    } cases[] = {{{270, 300}, true}, {{275, 300}, false}, {{200, 329}, true}, {{200, 330}, false}};
    for (const auto& [release, counts] : cases) {
        const int before = releases;
        device.drag({200, 300}, release);
        device.advance(1s);
        EXPECT_EQ(releases - before, counts) << release.x << ", " << release.y;
        EXPECT_EQ(device.audio.count("button"), releases);
        EXPECT_EQ(button.xScale(), 1);
    }
    EXPECT_EQ(device.audio.loaded.size(), 1);
}

TEST_F(Button, FollowsAFingerThatLeavesAndComesBackButNotACancelledOne) {
    device.press({200, 300});
    device.advance(100ms);
    EXPECT_EQ(button.xScale(), 0.9);
    device.moveTo({10, 10});
    EXPECT_EQ(button.xScale(), 1);
    device.moveTo({200, 300});
    EXPECT_EQ(button.xScale(), 0.9);
    device.release({200, 300});
    device.advance(150ms);
    EXPECT_EQ(button.xScale(), 1.1);

    // Suspending cancels the touch, so the release after it adds nothing to the one counted above.
    device.press({200, 300});
    device.suspend();
    device.resume();
    device.release({200, 300});
    EXPECT_EQ(releases, 1);
}

TEST_F(Button, AFingerThatSlidesOffAtOnceLeavesItUnpressed) {
    device.press({200, 300});
    device.advance(40ms);
    device.moveTo({10, 10});
    device.advance(100ms);
    EXPECT_EQ(button.xScale(), 1);
    device.release({10, 10});
    device.advance(100ms);
    EXPECT_EQ(button.xScale(), 1);
    EXPECT_EQ(releases, 0);
}

TEST_F(Button, ItsImageCarriesItsId) {
    const auto withId = allIn(stage, "button");
    ASSERT_EQ(withId.size(), 2);
    EXPECT_EQ(withId[0], &button);
    EXPECT_NE(dynamic_cast<Engine::Image*>(withId[1]), nullptr);
    device.tap("button");
    EXPECT_EQ(releases, 1);
}

// The rectangle lies under the button at the same place. Disabling in mid-press sends the release
// to the rectangle; enabling gives touches back to the button, so the rectangle's count stays at
// 1.
TEST_F(Button, DisabledItLetsTouchesThroughAndDoesNotStayPressed) {
    int touchesBehind = 0;
    auto& behind = stage.add<Engine::Rect>({.size = {50, 50}, .at = {200, 300}});
    behind.onTouchEnded([&] { ++touchesBehind; });
    behind.toBack();

    device.press({200, 300});
    device.advance(100ms);
    button.setEnabled(false);
    device.release({200, 300});
    device.advance(100ms);
    EXPECT_EQ(button.xScale(), 1);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(touchesBehind, 1);

    button.setEnabled(true);
    device.tap("button");
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(touchesBehind, 1);
}

// The first tap overwrites the very member whose handler is running, and the second removes the
// button from within its own call; neither may disturb the call in progress.
TEST_F(Button, ItsHandlerMayReplaceItselfOrRemoveTheButton) {
    button.onRelease = [this] { button.onRelease = [this] { button.removeSelf(); }; };
    device.tap("button");
    device.tap("button");
    device.advance(1s);
    EXPECT_EQ(device.find("button"), nullptr);
}

TEST_F(Button, ShowsOneImageOfItsSetAndOneBadge) {
    button.updateImage();
    EXPECT_TRUE(device.showsImage("Cancel.png"));
    button.updateImage();
    EXPECT_FALSE(device.showsImage("Cancel.png"));

    const ButtonComponent::Badge look{.image = ui.paths.Commons_Folder + "badge.png", .size = {20, 20}, .fontSize = 10};
    // Without a badge there is no text to update; a second setBadge replaces the first instead of
    // adding to it.
    button.updateBadgeText("۱");
    EXPECT_THAT(device.visibleTexts(), testing::IsEmpty());
    button.setBadge("۲", look);
    button.setBadge("۳", look);
    EXPECT_THAT(device.visibleTexts(), testing::ElementsAre("۳"));
}

TEST_F(Button, PopsUntilStoppedAndWigglesOnce) {
    button.simulateTouchEffect(true);
    device.advance(150ms + 1000ms + 150ms);
    EXPECT_EQ(button.xScale(), 1.1);
    device.advance(20ms);
    button.stopTouchEffect();
    // This ends at 1300 + 20 + 1130 = 2450 ms, which is 1000 + 150 after the peak just checked. A
    // pop still repeating at that interval would be at 1.1 again.
    device.advance(1130ms);
    EXPECT_EQ(button.xScale(), 1);

    button.shake();
    device.advance(1050ms);
    EXPECT_EQ(button.rotation(), -10);
    device.advance(1350ms);
    EXPECT_EQ(button.rotation(), 0);
    device.advance(1s);
    EXPECT_EQ(button.rotation(), 0);
}

} // namespace
} // namespace Tests
