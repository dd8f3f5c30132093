#include "App/Application.h"

#include "Scenes/SceneClasses/AlertOverlayClass.h"
#include "Scenes/SceneClasses/LoadingSceneClass.h"
#include "Scenes/SceneClasses/WaitingSceneClass.h"

namespace App {

/// Every scene and overlay, a line each, with what it needs.
void Application::defineScenes() {
    using namespace Scenes::SceneClasses;
    using Scene = ParentSceneClass;

    // From the start to the main menu
    Scene::newScene<AlertOverlayClass>(ui);
    Scene::newScene<LoadingSceneClass>(ui);

    // The round
    Scene::newScene<WaitingSceneClass>(ui, mainPlayer, words, analytics);

    // The profile

    // Friends

    // Rankings, lotteries and tasks
}

} // namespace App
