/*
 * Checks the functions that add themed engine widgets to a group: the tests tap, type or move time
 * on, then look at the screen, the keyboard or the timeline.
 */
#include "Components/UIComponents/ThemedWidgets.h"

#include "Engine/Motion/Timeline.h"
#include "Support/UiTest.h"

namespace Components::UIComponents {
namespace {

using ThemedWidgetsTest = Tests::UiTest;

TEST_F(ThemedWidgetsTest, ATabRunsItsActionAtEveryPressButNotWhenItStartsSelected) {
    std::string presses;
    const auto tab = [&](const std::string& id, const std::string& image) {
        const std::string path = ui.paths.RankingScene_Folder + image;
        // The action keeps its own copy of the id, because it runs after this call has returned.
        return Engine::TabBar::Tab{id, id, path + "Off.png", path + "On.png", [&presses, id] { presses += id; }};
    };
    // Starts on the second tab, whose action must not run; both later taps on the first tab run
    // theirs, even the one that finds it already selected.
    addTabBar(stage, ui, {tab("a", "lotteryRank"), tab("b", "totalRank")}, 1);
    EXPECT_TRUE(device.showsImage("totalRankOn.png"));

    device.tap("a");
    device.tap("a");
    EXPECT_EQ(presses, "aa");
    EXPECT_TRUE(device.showsImage("lotteryRankOn.png"));
    EXPECT_TRUE(device.showsImage("totalRankOff.png"));
}

TEST_F(ThemedWidgetsTest, AFieldIsEditedAfterATapAndSubmitsWithTheKeyboardClosed) {
    std::string submitted;
    const auto submit = [&] { submitted = device.get<Engine::TextField>("number").text(); };
    addTextField(stage, ui,
                 {.id = "number", .size = {100, 30}, .at = {100, 100}, .isNumeric = true, .onSubmitted = submit});
    device.tap("number");
    ASSERT_TRUE(device.keyboard.editor);
    EXPECT_TRUE(device.keyboard.editor->isNumeric);
    EXPECT_EQ(device.keyboard.editor->area.center(), (Engine::Point{100, 100}));

    device.type("۰۹۱۲");
    device.pressReturn();
    EXPECT_EQ(submitted, "۰۹۱۲");
    EXPECT_FALSE(device.keyboard.editor);
    EXPECT_TRUE(device.shows("۰۹۱۲"));
}

TEST_F(ThemedWidgetsTest, AFieldThatLeavesTheScreenClosesItsOwnEditorOnly) {
    auto& panel = stage.add<Engine::Group>();
    auto& first = addTextField(panel, ui, {.size = {100, 30}});
    auto& second = addTextField(stage, ui, {.size = {100, 30}});
    first.beginEditing();
    panel.setVisible(false);
    // The editor has to be closed by the end of the first frame in which the field is hidden.
    device.frame();
    EXPECT_FALSE(device.keyboard.editor);

    panel.setVisible(true);
    first.beginEditing();
    // The editor now belongs to the second field, so removing the panel with the first may not
    // close it.
    second.beginEditing();
    panel.removeSelf();
    EXPECT_TRUE(device.keyboard.editor);
    second.removeSelf();
    EXPECT_FALSE(device.keyboard.editor);
}

TEST_F(ThemedWidgetsTest, TheProgressViewFillsFromTheLeftAtOnceOrInMotion) {
    for (const bool isAnimated : {false, true}) {
        stage.removeChildren();
        // The bar covers x from 10 to 310, and 0.6 of it ends at 190: 160 is filled and 215 is
        // not. When animated, 160 is still empty straight after the call. Progress 7 counts as
        // full and does not widen the bar.
        auto& bar = addProgressView(stage, ui, {300, 25}, {160, 100}, isAnimated);
        const Engine::Color empty = device.colorAt({160, 100});
        bar.setProgress(0.6);
        EXPECT_EQ(device.colorAt({160, 100}) == empty, isAnimated);
        device.advance(1s);
        EXPECT_NE(device.colorAt({160, 100}), empty);
        EXPECT_EQ(device.colorAt({215, 100}), empty);
        bar.setProgress(7);
        device.advance(1s);
        EXPECT_EQ(bar.width(), 300);
    }
}

TEST_F(ThemedWidgetsTest, ASpinnerWorksOnlyWhileBusy) {
    auto& spinner = addSpinner(stage, ui.paths.WaitingScene_Folder, {100, 100});
    spinner.setBusy(true);
    // setBusy has already started it; a second start must not add to the speed, which stays at 50
    // degrees in 100 ms.
    spinner.start();
    device.advance(100ms);
    EXPECT_EQ(spinner.children().front()->rotation(), 50);
    spinner.setBusy(false);
    EXPECT_EQ(runtime.timeline().timerCount(), 0U);
    EXPECT_FALSE(device.showsImage("waitingIndicator.png"));
}

} // namespace
} // namespace Components::UIComponents
