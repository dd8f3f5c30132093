#include "App/SceneTable.h"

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
namespace {

/// A line of the table. Its route must be listed in App::Screens, so that the tests that visit every screen know of it.
template <class SceneClass, class... Needs>
void define(const Views::Context& ui, Needs&... needs) {
    static_assert(Screens::has<typename SceneClass::Route>, "Add the route to App::Screens");
    Scenes::SceneClasses::ParentSceneClass::newScene<SceneClass>(ui, needs...);
}

} // namespace

/// Every scene and overlay, a line each, with what it needs.
void Application::defineScenes() {
    using namespace Scenes::SceneClasses;

    // From the start to the main menu
    define<AlertOverlayClass>(ui);
    define<LoadingSceneClass>(ui, network, playerLoader, notices);
    define<MobileNumberVerificationOverlayClass>(ui, settings, mainPlayer, mobileNumbers, playerLoader);
    define<MainMenuSceneClass>(ui, mainPlayer, analytics, menuPrompts, tutorial, gameController, profile, tasks,
                               lotteries);

    // The round
    define<WaitingSceneClass>(ui, mainPlayer, words, analytics);
    define<GameSceneClass>(ui, mainPlayer, gameController, words, tutorial);

    // The profile
    define<ProfileSceneClass>(ui, mainPlayer, social, analytics);
    define<SetMoodOverlayClass>(ui, profile, mainPlayer);
    define<SetNameOverlayClass>(ui, profile);

    // Friends
    define<FriendSceneClass>(ui, friendship, gameController, analytics);
    define<InviteOverlayClass>(ui, invitations, mainPlayer);

    // Rankings, lotteries and tasks
    define<RankingSceneClass>(ui, rankings, mainPlayer, analytics);
    define<LotterySceneClass>(ui);
    define<DailyTasksOverlayClass>(ui, tasks);
}

} // namespace App
