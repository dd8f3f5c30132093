/*
 * Checks small decorative components and the particle effect by moving the device's time on and
 * looking at positions, texts and pictures. Several tests end by asking the shared timeline
 * whether anything is still pending, which finds a timer or transition that a finished or removed
 * component left behind.
 */
#include "Components/UIComponents/BulletIndicatorComponent.h"
#include "Components/UIComponents/DialogComponent.h"
#include "Components/UIComponents/FireWorkComponent.h"
#include "Components/UIComponents/PlayerIndicator.h"
#include "Components/UIComponents/PointerComponent.h"
#include "Components/UIComponents/ProfileHorizontalItemComponent.h"
#include "Engine/Motion/Timeline.h"
#include "Support/UiTest.h"
#include "Views/ParticleEffectView.h"

namespace Components::UIComponents {
namespace {

struct DecorationsTest : Tests::UiTest {
    bool isAtRest() { return runtime.timeline().timerCount() + runtime.timeline().transitionCount() == 0; }
};

// Two dots stand at -11.5 and 11.5. Asking for a third leaves the marker on the second, although
// activeIndex still reports the 3.
TEST_F(DecorationsTest, TheMarkerMovesOnlyToADotThatExists) {
    auto& dots = stage.add<BulletIndicatorComponent>(ui, {.numberOfCircles = 2});
    const auto& marker = *dots.children().back();
    EXPECT_EQ(marker.x(), -11.5);
    dots.setActive(2);
    dots.setActive(3);
    EXPECT_EQ(marker.x(), 11.5);
    EXPECT_EQ(dots.activeIndex(), 3);
}

TEST_F(DecorationsTest, TheBubbleOpensLetsTouchesThroughAndCloses) {
    int touches = 0;
    stage.add<Engine::Rect>({.size = {900, 900}}).onTouchEnded([&] { ++touches; });
    auto& bubble = stage.add<DialogComponent>(ui, {.text = "سلام", .at = {160, 200}});
    EXPECT_FALSE(device.shows("سلام"));
    bubble.showDialog();
    device.advance(400ms);
    device.tapText("سلام");
    EXPECT_EQ(touches, 1);
    bubble.hideDialog();
    device.advance(500ms);
    EXPECT_FALSE(device.shows("سلام"));
}

TEST_F(DecorationsTest, EveryThirdSparkFliesToTheTargetAndNoneIsLeftBehind) {
    auto& firework = stage.add<FireWorkComponent>(ui);
    firework.explode({100, 400}, [&] { firework.gather({220, 50}); });
    const std::size_t sparks = firework.children().size();
    EXPECT_THAT(sparks, testing::AllOf(testing::Ge(10U), testing::Le(20U)));

    device.advance(1040ms);
    // Whole-number division: of 14 sparks, 4 are left. They are on their way from y = 400 to 50
    // here, and gone 310 ms later.
    ASSERT_EQ(firework.children().size(), sparks / 3);
    EXPECT_LT(firework.children().back()->y(), 270);
    device.advance(310ms);
    EXPECT_TRUE(firework.children().empty());
    EXPECT_TRUE(isAtRest());
}

TEST_F(DecorationsTest, APlaceFitsAnyNameAndIsClearedToItsFirstSize) {
    auto& place = stage.add<PlayerIndicator>(ui, {.index = 2, .at = {160, 200}});
    const Engine::Size size = place.size();
    const auto& name = dynamic_cast<Engine::Text&>(*place.children()[1]);
    // A name far too wide must be shrunk to fit rather than widen the place; clear then has to
    // bring back size 12 as well as the placeholder.
    place.setValue(9, std::string(200, 'W'));
    EXPECT_EQ(place.size(), size);
    EXPECT_TRUE(device.showsImage("/PlayerIndicator.png"));

    place.clear(2);
    EXPECT_THAT(device.visibleTexts(), testing::ElementsAre("???", "۲"));
    EXPECT_EQ(name.fontSize(), 12);
    EXPECT_EQ(name.color(), ui.theme.disabledPlayerIndicatorNameLabelColor);
}

TEST_F(DecorationsTest, ThePointerKeepsPressingUntilItIsRemoved) {
    auto& pointer = stage.add<PointerComponent>(ui, Engine::Point{100, 100});
    // Three rounds of 2005 ms and one second into the fourth: the pointer must still be pressing,
    // and at its full depth.
    device.advance(3 * 2005ms + 1s);
    EXPECT_EQ(pointer.children().back()->xScale(), 0.7);
    pointer.removePoint();
    pointer.removePoint();
    EXPECT_TRUE(isAtRest());
}

TEST_F(DecorationsTest, TheParticleEffectPaintsForTenSecondsAndTakesNoRoom) {
    auto& effect = stage.add<Views::ParticleEffectView>(
        ui, {.path = ui.paths.Effects_Folder + "fireworks.json", .at = {160, 200}});
    device.paint();
    // The effect still paints at 9.9 s; 100 ms more make up the ten seconds, after which nothing
    // may be pending.
    device.advance(9900ms);
    EXPECT_GT(device.paint(), 0);
    EXPECT_EQ(effect.size(), Engine::Size());
    device.advance(100ms);
    EXPECT_TRUE(isAtRest());
    effect.remove();
}

TEST_F(DecorationsTest, OnlyAnEditableProfileRowAnswersAndANewValueKeepsItsRightEdge) {
    for (const bool isEditable : {false, true}) {
        int touches = 0;
        auto& row = stage.add<ProfileHorizontalItemComponent>(ui, {.icon = "avatar_01.png",
                                                                   .value = "شاد",
                                                                   .at = {160, 200},
                                                                   .isEditable = isEditable,
                                                                   .onTouchCallback = [&] { ++touches; }});
        // The touch starts away from the row and ends on it, which is enough for an editable row.
        device.drag({0, 0}, {160, 200});
        EXPECT_EQ(touches, isEditable ? 1 : 0);

        // The label grows to the left: its width changes with the longer value, but its right edge
        // may not move.
        const double edge = row.label().right();
        row.setValue("خیلی خوشحال");
        EXPECT_NEAR(row.label().right(), edge, 1e-6);
        row.removeSelf();
    }
}

} // namespace
} // namespace Components::UIComponents
