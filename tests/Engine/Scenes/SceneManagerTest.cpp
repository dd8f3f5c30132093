/*
 * Checks in which order the scene manager makes, shows, hides and destroys scenes, and which
 * touches and timers outlive a change. The fixture defines three names with one kind of factory,
 * whose scenes write their phases into the fixture's log. A test asks for changes inside handle,
 * moves the device's clock or finger, and compares the log. openMenu clears the log, so a test
 * that begins with it sees only what follows.
 */
#include "Engine/Scenes/SceneManager.h"

#include "Engine/Scenes/Scene.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

/// Logs its phases, and lets the test say what to do when it is shown.
class LoggingScene : public Scene {
public:
    using OnShow = std::function<void(Scene&)>;

    LoggingScene(Runtime& runtime, std::vector<std::string>& log, const OnShow& onShow)
        : Scene(runtime), log_(log), onShow_(onShow) {}

    void create() override { write("create"); }
    void show(Phase phase) override {
        write(phase == Phase::Will ? "will show" : "did show");
        if (phase == Phase::Will && onShow_)
            onShow_(*this);
    }
    void hide(Phase phase) override { write(phase == Phase::Will ? "will hide" : "did hide"); }
    void destroy() override { write("destroy"); }

private:
    void write(const std::string& what) { log_.push_back(std::string(name()) + " " + what); }

    std::vector<std::string>& log_;
    // Held by reference, so a scene built earlier runs whatever the fixture's onShow holds at the
    // moment it is shown, or nothing once that is emptied.
    const OnShow& onShow_;
};

struct Menu {
    static constexpr std::string_view name = "menu";
};
struct Game {
    static constexpr std::string_view name = "game";
};
struct Alert {
    static constexpr std::string_view name = "alert";
};

struct SceneManagerTest : Tests::EngineTest {
    SceneManagerTest() {
        for (const std::string_view name : {Menu::name, Game::name, Alert::name})
            scenes.define(name, [this] { return std::make_unique<LoggingScene>(runtime, log, onShow); });
    }

    /// Opens the menu with a button that fills it.
    void openMenu(const std::function<void()>& onButton = [] {}) {
        onShow = [&](Scene& scene) { scene.visit.keep(scene.add<Rect>({.size = {900, 900}})).onTouchEnded(onButton); };
        // The menu is shown by the time handle returns. Emptying onShow next keeps later showings
        // from adding another button and drops the lambda, which refers to the parameter onButton.
        handle([this] { scenes.gotoScene(Menu{}); });
        onShow = {};
        log.clear();
    }

    SceneManager& scenes = runtime.scenes();
    LoggingScene::OnShow onShow;
};

TEST_F(SceneManagerTest, AChangeWaitsForItsHandlerAndASceneIsCreatedOnce) {
    openMenu([this] {
        scenes.gotoScene(Game{});
        log.push_back("still " + std::string(scenes.currentSceneName()));
    });
    device.tapAt({10, 10});
    EXPECT_EQ(takeLog(),
              (Log{"still menu", "menu will hide", "menu did hide", "game create", "game will show", "game did show"}));

    // Going to the scene that is already current hides and shows it again, without a second
    // create.
    handle([this] { scenes.gotoScene(Game{}); });
    EXPECT_EQ(log, (Log{"game will hide", "game did hide", "game will show", "game did show"}));
}

TEST_F(SceneManagerTest, APreparedSceneIsBuiltInAFrameOfItsOwnAndTheStepRunsInALaterOne) {
    openMenu();
    handle([this] { scenes.prepareScene(Game{}, note("prepared")); });
    EXPECT_EQ(takeLog(), Log{});
    device.frame();
    EXPECT_EQ(takeLog(), Log{"game create"});
    EXPECT_EQ(scenes.currentSceneName(), "menu");
    for (int frame = 0; frame < 5; ++frame)
        device.frame();
    EXPECT_EQ(takeLog(), Log{"prepared"});

    // There is no "game create" this time: the prepared scene was kept and is shown as it is.
    handle([this] { scenes.gotoScene(Game{}); });
    EXPECT_EQ(log, (Log{"menu will hide", "menu did hide", "game will show", "game did show"}));
}

TEST_F(SceneManagerTest, AnOverlayIsMadeForEachShowingAndGoesWithTheScene) {
    openMenu();
    handle([this] {
        scenes.showOverlay(Alert{});
        // The scene change overtakes this overlay's 200ms fade, so it logs "will show" and "will
        // hide" but no "did show". The first overlay is given no fade and gets both.
        scenes.showOverlay(Alert{}, {.fade = 200ms});
        scenes.gotoScene(Menu{});
    });
    device.advance(1s);
    EXPECT_EQ(log, (Log{"alert create", "alert will show", "alert did show", "alert will hide", "alert did hide",
                        "alert destroy", "alert create", "alert will show", "alert will hide", "alert did hide",
                        "alert destroy", "menu will hide", "menu did hide", "menu will show", "menu did show"}));
    EXPECT_EQ(scenes.currentOverlayName(), "");
}

TEST_F(SceneManagerTest, OnlyAModalOverlayKeepsTouchesFromTheScene) {
    int presses = 0;
    openMenu([&] { ++presses; });
    // The count runs on over both rounds: the modal overlay must leave it at 0, then the other one
    // lets the second tap raise it to 1.
    for (const bool isModal : {true, false}) {
        handle([&] { scenes.showOverlay(Alert{}, {.isModal = isModal}); });
        device.tapAt({10, 10});
        EXPECT_EQ(presses, isModal ? 0 : 1);
    }
}

TEST_F(SceneManagerTest, AModalOverlayTakesAwayTheTouchUnderWay) {
    openMenu();
    auto& button = stage.add<Rect>({.size = {900, 900}});
    button.onTouchEnded(note("pressed"));
    device.press({10, 10});
    button.takeFocus();
    handle([this] { scenes.showOverlay(Alert{}, {.isModal = true}); });
    device.release({10, 10});
    EXPECT_THAT(log, testing::Not(testing::Contains("pressed")));
}

TEST_F(SceneManagerTest, WhatBelongsToAVisitEndsWithItEvenIfShowingFailed) {
    onShow = [this](Scene& scene) {
        scene.visit.after(1s, note("visit's timer"));
        scene.scope.after(1s, note("scene's timer"));
        require(false, "Broken.");
    };
    handle([this] { scenes.gotoScene(Game{}); });
    EXPECT_TRUE(scenes.isCurrent<Game>());
    // Leaving the game ends its visit and the timer kept there, while the timer in the scene's
    // scope still fires, though the game is hidden.
    openMenu();
    device.advance(2s);
    EXPECT_EQ(log, Log{"scene's timer"});
    expectedProblems = {"Escaped: Broken."};
}

} // namespace
} // namespace Engine
