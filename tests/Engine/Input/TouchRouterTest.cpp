/*
 * Presses, moves and releases a simulated finger on squares that mostly share one point, and
 * compares the log of names and phases with the expected routing. The helper watch() makes an
 * object write to the log and fixes whether it claims the touch, and addFocused() builds on it to
 * give a square that holds the focus in mid-touch. Objects added later lie in front, so the order
 * of the add calls is part of what each test sets up.
 */
#include "Support/EngineTest.h"

namespace Engine {
namespace {

struct TouchRouterTest : Tests::EngineTest {
    static constexpr Point middle{100, 100};

    template <class Object>
    Object& watch(Object& object, const std::string& name, bool handles = false) {
        // The phase serves as an index, so the names must stay in the order of the enumerators;
        // at() throws for a phase beyond the four.
        object.onTouch = [this, name, handles](const TouchEvent& event) {
            constexpr std::array phases{" began", " moved", " ended", " cancelled"};
            log.push_back(name + phases.at(static_cast<std::size_t>(event.phase)));
            return handles;
        };
        return object;
    }
    static Rect& addSquare(Group& parent) { return parent.add<Rect>({.size = {50, 50}, .at = middle}); }
    Rect& addFocused() {
        Rect& square = watch(addSquare(stage), "focused", true);
        // The press comes first so that a touch is under way when the focus is taken. Clearing the
        // log drops "focused began", and tests see only what follows.
        device.press(middle);
        square.takeFocus();
        log.clear();
        return square;
    }
};

TEST_F(TouchRouterTest, ATouchGoesFromFrontToBackAndFromChildToGroupUntilHandled) {
    watch(addSquare(stage), "unreached");
    watch(addSquare(stage), "back", true);
    auto& group = watch(stage.add<Group>(), "group");
    watch(addSquare(group), "child");
    watch(addSquare(stage), "front");
    // From front to back stand front, the group with its child, back and unreached. The first
    // three return false and pass the touch on; back returns true, which ends the round before
    // unreached.
    device.press(middle);
    EXPECT_EQ(log, (Log{"front began", "child began", "group began", "back began"}));
}

TEST_F(TouchRouterTest, OnlyWhatIsShownIsTouchedAndOnlyWhereItIsDrawn) {
    watch(addSquare(stage), "hidden").setVisible(false);
    watch(addSquare(stage), "faded").setAlpha(0);
    watch(addSquare(stage), "collapsed").setScale(0);
    auto& clipped = stage.add<Group>();
    // The square covers 75 to 125 each way, but the clip lets it show only up to 90, so the press
    // at 100 falls on a part that is not drawn.
    clipped.setClip({0, 0, 90, 90});
    watch(addSquare(clipped), "clipped");
    watch(addSquare(stage), "plain");
    // Unturned, the bar covers heights 58 to 62 and misses the press. Turned by 90 degrees it
    // covers 98 to 102 across and 10 to 110 down, which takes in (100, 100).
    watch(stage.add<Rect>({.size = {100, 4}, .at = {100, 60}}), "turned").setRotation(90);

    device.press(middle);
    EXPECT_EQ(log, (Log{"turned began", "plain began"}));
}

TEST_F(TouchRouterTest, TheFocusGetsTheRestOfItsTouchAndNoMore) {
    addFocused();
    watch(stage.add<Rect>({.size = {50, 50}, .at = {200, 200}}), "other");
    // The finger is over the other square from here on, yet the move and the release still go to
    // the focus. Only the next press is routed by position again.
    device.moveTo({200, 200});
    device.release({200, 200});
    device.press({200, 200});
    EXPECT_EQ(log, (Log{"focused moved", "focused ended", "other began"}));
}

TEST_F(TouchRouterTest, AnInterruptedTouchIsCancelledAndTheRestOfItGoesNowhere) {
    const std::vector<std::function<void()>> interruptions{
        [this] { device.suspend(); },
        [this] { stage.setVisible(false); },
        [this] { runtime.setActivityIndicator(true); },
    };
    for (const auto& interrupt : interruptions) {
        Rect& square = addFocused();
        interrupt();
        // The move comes during the interruption and the release after all three have been undone,
        // so neither an open nor a blocked route may bring the touch back.
        device.moveTo(middle);
        device.resume();
        stage.setVisible(true);
        runtime.setActivityIndicator(false);
        device.release(middle);
        EXPECT_EQ(takeLog(), Log{"focused cancelled"});
        square.removeSelf();
    }
}

TEST_F(TouchRouterTest, ATouchWhoseFocusIsRemovedPressesNothingBehindIt) {
    auto& behind = addSquare(stage);
    behind.onTouchEnded(note("behind"));
    // The square goes while the finger is down, so the release lands on an object that never saw
    // the press. The tap afterwards shows that this object does answer to a touch of its own.
    addFocused().removeSelf();
    device.release(middle);
    EXPECT_EQ(log, Log());
    device.tapAt(middle);
    EXPECT_EQ(log, Log{"behind"});
}

TEST_F(TouchRouterTest, TheActivityIndicatorBlocksTouches) {
    watch(addSquare(stage), "square");
    runtime.setActivityIndicator(true);
    device.tapAt(middle);
    EXPECT_EQ(log, Log());
}

TEST_F(TouchRouterTest, ATapIsATouchThatNeverStrayedAndSparesWhatItsReleasePutUp) {
    const auto tapNamed = [this](const char* name) {
        return [this, name](const TouchEvent&) {
            log.emplace_back(name);
            return true;
        };
    };
    auto& square = addSquare(stage);
    square.onTap = tapNamed("tap");
    device.press(middle);
    // At 111 the finger is still on the square, which reaches to 125: it is the distance of 11
    // that loses the tap. The drag below strays by 10 and keeps it.
    device.moveTo({111, 100});
    device.release(middle);
    EXPECT_EQ(log, Log());

    // Puts a second square in front, right where the finger lifts, before the tap is given out.
    // The tap must still go to the square that was pressed.
    square.onTouch = [&](const TouchEvent& event) {
        if (event.isOver())
            addSquare(stage).onTap = tapNamed("newcomer");
        return true;
    };
    device.drag(middle, {110, 100});
    EXPECT_EQ(log, Log{"tap"});
}

} // namespace
} // namespace Engine
