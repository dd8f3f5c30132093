#include "App/Application.h"

#include "Scenes/SceneClasses/AlertOverlayClass.h"
#include "Scenes/SceneClasses/DailyTasksOverlayClass.h"
#include "Scenes/SceneClasses/FriendSceneClass.h"
#include "Scenes/SceneClasses/GameSceneClass.h"
#include "Scenes/SceneClasses/InviteOverlayClass.h"
#include "Scenes/SceneClasses/LoadingSceneClass.h"
#include "Scenes/SceneClasses/LotterySceneClass.h"
#include "Scenes/SceneClasses/MainMenuSceneClass.h"
#include "Scenes/SceneClasses/MobileNumberVerificationOverlayClass.h"
#include "Scenes/SceneClasses/ProfileSceneClass.h"
#include "Scenes/SceneClasses/RankingSceneClass.h"
#include "Scenes/SceneClasses/SetMoodOverlayClass.h"
#include "Scenes/SceneClasses/SetNameOverlayClass.h"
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
    Scene::newScene<GameSceneClass>(ui, mainPlayer, gameController, words, tutorial);

    // The profile
    Scene::newScene<ProfileSceneClass>(ui, mainPlayer, social, analytics);
    Scene::newScene<SetMoodOverlayClass>(ui, profile, mainPlayer);
    Scene::newScene<SetNameOverlayClass>(ui, profile);

    // Friends
    Scene::newScene<FriendSceneClass>(ui, friendship, gameController, analytics);
    Scene::newScene<InviteOverlayClass>(ui, invitations, mainPlayer);

    // Rankings, lotteries and tasks
    Scene::newScene<RankingSceneClass>(ui, rankings, mainPlayer, analytics);
    Scene::newScene<LotterySceneClass>(ui);
    Scene::newScene<DailyTasksOverlayClass>(ui, tasks);
}

} // namespace App
