/*
 * Drives scroll views and tables with a simulated finger and clock, and checks the content's
 * position, the painted pixels and the log. A position is the content's offset in the view, so it
 * falls as one scrolls on: 2000 units in a view of 200 run from 0 to -1800. addView and addTable
 * build the subject, fling gives it momentum, and device.advance lets the glide or the bounce play
 * out. The exact numbers in the tests follow from the sizes in these helpers.
 */
#include "Engine/Motion/Timeline.h"
#include "Engine/Widgets/TableView.h"
#include "Support/EngineTest.h"
#include "Support/Screen.h"

namespace Engine {
namespace {

struct ScrollingTest : Tests::EngineTest {
    /// 200 units square in the screen's corner, onto 1000 by 2000 units.
    ScrollView& addView(Scrolling scrolling = {}) {
        // Lets a test call this once per case. References from an earlier call must not be used
        // afterwards.
        stage.removeChildren();
        auto& view = stage.add<ScrollView>({.size = {200, 200}, .at = {100, 100}, .scrolling = scrolling});
        view.content().add<Rect>({.size = {1000, 2000}, .at = {500, 1000}, .fill = Color{1, 0, 0}});
        return view;
    }

    /// A title row and room for four of a hundred rows, in the screen's corner.
    TableView& addTable() {
        const auto noteRow = [this](const std::string& what, std::size_t row) {
            log.push_back(what + " " + std::to_string(row));
        };
        // Title and rows are each 30 high, so 30 + 4 * 30 fills the 150.
        auto& table = stage.add<TableView>(
            {.size = {200, 150},
             .at = {100, 75},
             .pressedColor = Color{0, 0, 1},
             .onCategoryRender =
                 [](Group& row) {
                     row.add<Rect>({.size = {200, 30}, .at = {100, 15}}).id = "title";
                 },
             .onRowRender =
                 [=](Group& row, std::size_t index) {
                     row.id = "row";
                     noteRow("draw", index);
                 },
             .onRowTouch =
                 [=](std::size_t row, TableView::RowPhase phase) {
                     // The phase serves as an index, so these words must stand in the order of
                     // RowPhase; at throws for a value beyond the third.
                     noteRow(std::array{"press", "release", "cancel"}.at(static_cast<std::size_t>(phase)), row);
                 },
             .onRowTap = [=](std::size_t row, const TouchEvent&) { noteRow("tap", row); }});
        table.insertRows(100);
        return table;
    }

    /// Upwards by this much in a tenth of a second.
    void fling(double distance) {
        // fling(100) goes from 190 to 90 in 100ms, a speed of 1 unit per millisecond, and has
        // already moved the content by 100 when the glide begins.
        device.press({100, 190});
        device.advance(100ms);
        device.release({100, 190 - distance});
    }
};

TEST_F(ScrollingTest, TheContentFollowsTheFingerAlongItsFreeAxesAndIsClipped) {
    const std::pair<Scrolling, Point> cases[] = {{{}, {-30, -50}},
                                                 {{.isHorizontal = false}, {0, -50}},
                                                 {{.isVertical = false}, {-30, 0}},
                                                 {{.isLocked = true}, {0, 0}}};
    for (const auto& [scrolling, expected] : cases) {
        const ScrollView& view = addView(scrolling);
        device.drag({100, 100}, {70, 50});
        device.advance(1s);
        EXPECT_EQ(view.contentPosition(), expected);
    }
    EXPECT_EQ(device.colorAt({198, 198}).red, 1);
    EXPECT_EQ(device.colorAt({202, 198}).red, 0);
}

TEST_F(ScrollingTest, MomentumIsTheSameAtEveryFrameRateAndLeavesNoWorkBehind) {
    std::vector<double> positions;
    for (const Duration frame : {5ms, 100ms}) {
        const ScrollView& view = addView();
        fling(100);
        // 60 frames of 5ms or 3 of 100ms: the same 300ms have to end at the same place.
        for (Duration time{}; time < 300ms; time += frame)
            device.frame(frame);
        positions.push_back(view.contentPosition().y);
    }
    EXPECT_LT(positions[0], -250);
    EXPECT_DOUBLE_EQ(positions[0], positions[1]);
    device.advance(2s);
    EXPECT_EQ(runtime.timeline().timerCount() + runtime.timeline().transitionCount(), 0U);
}

TEST_F(ScrollingTest, FrictionTheSpeedLimitAndAPauseShortenTheGlide) {
    const auto glideWith = [this](Scrolling scrolling) {
        const ScrollView& view = addView(scrolling);
        fling(100);
        device.advance(3s);
        // Takes off the 100 that the finger itself moved, which leaves the glide: a position of
        // -400 gives 300.
        return -view.contentPosition().y - 100;
    };
    EXPECT_LT(glideWith({.friction = 5}), glideWith({}) / 2);
    // The fling's 1 unit per millisecond is cut to 0.5, and the glide shrinks with it to about
    // half.
    EXPECT_NEAR(glideWith({.maxVelocity = 0.5}), glideWith({}) / 2, 5);

    const ScrollView& view = addView();
    device.press({100, 190});
    device.frame();
    device.moveTo({100, 90});
    // The finger rests before it lifts, so no speed is left and the content stays where it was
    // dragged.
    device.advance(200ms);
    device.release({100, 90});
    device.advance(1s);
    EXPECT_EQ(view.contentPosition().y, -100);
}

TEST_F(ScrollingTest, TheContentPassesAnEndOnlyIfItBouncesAndComesBack) {
    for (const bool bounces : {true, false}) {
        ScrollView& view = addView({.bounces = bounces});
        device.drag({100, 50}, {100, 150});
        EXPECT_EQ(view.contentPosition().y > 0, bounces);
        device.advance(1s);
        EXPECT_EQ(view.contentPosition().y, 0);

        // The lower end is now 200 - 400 = -200, which a fling of 150 reaches within 100ms.
        view.setScrollSize({200, 400});
        fling(150);
        device.advance(100ms);
        EXPECT_EQ(view.contentPosition().y < -200, bounces);
        device.advance(1s);
        EXPECT_EQ(view.contentPosition().y, -200);
    }
}

TEST_F(ScrollingTest, ScrollingToAPlaceTakesItsTimeAndStaysWithinTheContent) {
    ScrollView& view = addView();
    // Both targets lie outside: 50 becomes 0, and -9000 becomes 200 - 2000 = -1800.
    view.scrollTo({50, -9000}, 600ms);
    device.advance(599ms);
    EXPECT_GT(view.contentPosition().y, -1800);
    device.advance(1ms);
    EXPECT_EQ(view.contentPosition(), (Point{0, -1800}));

    view.content().removeChildren();
    view.settle();
    device.advance(1s);
    EXPECT_EQ(view.contentPosition(), Point());
}

TEST_F(ScrollingTest, AChildHandsItsTouchOverWithoutAJump) {
    ScrollView& view = addView();
    view.content().children().front()->onTouch = [&](const TouchEvent& event) {
        if (event.hasStrayed())
            view.takeTouch(event);
        if (event.isOver())
            log.emplace_back("child released");
        return true;
    };
    device.press({100, 100});
    device.moveTo({80, 100});
    // The view counts from where it took the touch, {80, 100}, and not from the press: the release
    // at {75, 90} then gives {-5, -10}.
    EXPECT_EQ(view.contentPosition(), Point());
    device.release({75, 90});
    EXPECT_EQ(view.contentPosition(), (Point{-5, -10}));
    EXPECT_EQ(log, Log());
}

TEST_F(ScrollingTest, ATouchThatStopsTheMomentumPressesNothing) {
    ScrollView& view = addView();
    fling(100);
    view.content().children().front()->onTouchEnded(note("pressed"));
    device.advance(100ms);
    const Point stoppedAt = view.contentPosition();
    device.tapAt({100, 100});
    device.advance(1s);
    EXPECT_NEAR(view.contentPosition().y, stoppedAt.y, 1e-9);
    EXPECT_EQ(log, Log());
    device.tapAt({100, 100});
    EXPECT_EQ(log, Log{"pressed"});
}

TEST_F(ScrollingTest, QuickTapsLandAfterABounce) {
    ScrollView& view = addView();
    device.drag({100, 60}, {100, 140});
    ASSERT_GT(view.contentPosition().y, 10);
    view.content().children().front()->onTouchEnded(note("pressed"));
    for (int tap = 0; tap < 2; ++tap) {
        device.advance(300ms);
        device.tapAt({100, 100});
    }
    EXPECT_EQ(log, (Log{"pressed", "pressed"}));
}

TEST_F(ScrollingTest, ATableMakesOnlyTheRowsNearItsViewUnderAFixedTitle) {
    const auto drawn = [](std::size_t first, std::size_t end) {
        Log rows;
        for (std::size_t row = first; row < end; ++row)
            rows.push_back("draw " + std::to_string(row));
        return rows;
    };
    TableView& table = addTable();
    EXPECT_EQ(takeLog(), drawn(0, 8)) << "the four in view and the next four";
    // With 10 units scrolled away, rows 0 to 4 are in view and four more are kept ready, so only
    // row 8 is new.
    table.scrollToY(-10);
    EXPECT_EQ(takeLog(), drawn(8, 9));
    // Stops at the end, 150 - 3030 = -2880. Rows 96 to 99 are in view and the four before them are
    // made too, hence 92 to 99.
    table.scrollToY(-1e6);
    EXPECT_EQ(takeLog(), drawn(92, 100));
    EXPECT_EQ(Tests::allIn(stage, "row").size(), 8U) << "those far above are gone";
    table.scrollToY(0);
    EXPECT_EQ(takeLog(), drawn(0, 8));
    table.scrollToY(-300);
    EXPECT_EQ(device.get("title").contentBounds().top, 0);

    table.deleteAllRows();
    log.clear();
    device.tapAt({100, 45});
    EXPECT_EQ(log, Log());
    EXPECT_FALSE(device.find("title"));
}

TEST_F(ScrollingTest, ARowIsPressedByATapOrAHoldButNotByScrolling) {
    // Puts row 20 right under the title. A tap at 75 is then 75 - 30 + 600 = 645 units down the
    // rows, in row 21; one at 15 hits the title and logs nothing.
    addTable().scrollToY(-600);
    log.clear();
    device.tapAt({100, 15});
    device.tapAt({100, 75});
    EXPECT_EQ(takeLog(), (Log{"press 21", "release 21", "tap 21"}));

    device.press({100, 45});
    device.advance(200ms);
    EXPECT_EQ(device.colorAt({100, 45}).blue, 1);
    device.release({150, 45});
    EXPECT_EQ(device.colorAt({100, 45}).blue, 0);
    EXPECT_EQ(takeLog(), (Log{"press 20", "cancel 20"}));

    // 30 units up bring row 24 into view, and with it the fourth row after it, 28.
    device.drag({100, 140}, {100, 110});
    device.advance(1s);
    EXPECT_EQ(log, Log{"draw 28"});
}

} // namespace
} // namespace Engine
