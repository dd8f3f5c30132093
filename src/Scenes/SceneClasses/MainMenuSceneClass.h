/*
 * Declares the menu scene, which holds references to the managers it calls and to the player whose
 * values it shows. Its widget pointers are filled in by create() and reused by every later show().
 * The lesson is the only state that passes between the tutorial's hook and the play button.
 */
#pragma once

#include "Managers/TutorialManager.h"
#include "Models/Replies.h"
#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Libs {
class FlurryLibrary;
}
namespace Managers {
class AchievementManager;
class GameController;
class LotteryManager;
class MainMenuPrompts;
class ProfileManager;
} // namespace Managers
namespace Models {
struct PlayerModel;
}
namespace Views {
class MainMenuSceneHeader;
}

namespace Scenes::SceneClasses {

/// The hub of the game: every other screen is reached from here and comes back here.
class MainMenuSceneClass : public ParentSceneClass {
public:
    using Route = MainMenuScene;

    MainMenuSceneClass(const Views::Context& context, Models::PlayerModel& mainPlayer, Libs::FlurryLibrary& analytics,
                       Managers::MainMenuPrompts& prompts, Managers::TutorialManager& tutorial,
                       Managers::GameController& gameController, Managers::ProfileManager& profile,
                       Managers::AchievementManager& tasks, Managers::LotteryManager& lotteries);

    void create() override;
    void show(Phase phase) override;

private:
    /// What the next press of the play button does while the tutorial points at it.
    struct Lesson {
        // Tells the tutorial that the step is finished; play() calls it before it requests the
        // round. Empty when no lesson is on.
        Managers::TutorialManager::Done done;
        // The prepared round to play, or empty when the step names none.
        std::optional<Models::Replies::GameSnapshot> gameData;
        // Weak because the visit keeps the pointer, which may therefore be gone before the lesson
        // is.
        Weak<DisplayObject> pointer;
    };

    void buildButtons();
    void showLotteries();
    void showUnclaimedTasks(int count);

    void pointAtPlaybutton(const Models::TutorialStepModel& step, Managers::TutorialManager::Done done);
    void highlightGameButton();

    void play();
    void openProfile();
    void openDailyTasks();
    void openFriends();

    Models::PlayerModel& mainPlayer_;
    Libs::FlurryLibrary& analytics_;
    Managers::MainMenuPrompts& prompts_;
    Managers::TutorialManager& tutorial_;
    Managers::GameController& gameController_;
    Managers::ProfileManager& profile_;
    Managers::AchievementManager& tasks_;
    Managers::LotteryManager& lotteries_;

    // Null until create() has run. show() and its helpers use these three pointers without a
    // check, so create() must come first.
    Views::MainMenuSceneHeader* header_ = nullptr;
    ButtonComponent* playButton_ = nullptr;
    ButtonComponent* tasksButton_ = nullptr;
    Lesson lesson_;
};

} // namespace Scenes::SceneClasses
