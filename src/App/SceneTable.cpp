#include "App/Application.h"

#include "Scenes/SceneClasses/AlertOverlayClass.h"
#include "Scenes/SceneClasses/DailyTasksOverlayClass.h"
#include "Scenes/SceneClasses/LoadingSceneClass.h"
#include "Scenes/SceneClasses/LotterySceneClass.h"
#include "Scenes/SceneClasses/MainMenuSceneClass.h"
#include "Scenes/SceneClasses/MobileNumberVerificationOverlayClass.h"
#include "Scenes/SceneClasses/RankingSceneClass.h"
#include "Scenes/SceneClasses/WaitingSceneClass.h"

namespace App {

/// Every scene and overlay, a line each, with what it needs.
void Application::defineScenes() {
    using namespace Scenes::SceneClasses;
    using Scene = ParentSceneClass;

    // From the start to the main menu
    Scene::newScene<AlertOverlayClass>(ui);
    Scene::newScene<LoadingSceneClass>(ui, network, playerLoader, notices);
    Scene::newScene<MobileNumberVerificationOverlayClass>(ui, settings, mainPlayer, mobileNumbers, playerLoader);
    Scene::newScene<MainMenuSceneClass>(ui, mainPlayer, analytics, menuPrompts, tutorial, gameController, profile,
                                        tasks, lotteries);

    // The round
    Scene::newScene<WaitingSceneClass>(ui, mainPlayer, words, analytics);

    // The profile

    // Friends

    // Rankings, lotteries and tasks
    Scene::newScene<RankingSceneClass>(ui, rankings, mainPlayer, analytics);
    Scene::newScene<LotterySceneClass>(ui);
    Scene::newScene<DailyTasksOverlayClass>(ui, tasks);
}

} // namespace App
