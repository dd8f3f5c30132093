#pragma once

#include "Managers/Routes.h"

namespace Engine {
class SceneManager;
}

namespace Managers {

class Alerts;
class GameController;
class NotificationManager;
class RateMeManager;
class StorageWarning;

/// Chooses what the player is asked or told on reaching the main menu after a login or a round: one thing at most,
/// after the warning that the device keeps nothing, if that waits for this screen.
class MainMenuPrompts {
public:
    struct Needs {
        Engine::SceneManager& scenes;
        Alerts& alerts;
        StorageWarning& storageWarning;
        NotificationManager& notifications;
        GameController& gameController;
        RateMeManager& rateMe;
    };

    explicit MainMenuPrompts(const Needs& needs) : needs_(needs) {}

    void prompt(const Scenes::MainMenuScene::Params& occasion);

private:
    void choose(const Scenes::MainMenuScene::Params& occasion);
    void offerInvitedGame();
    void tellOfEndedGame();
    void forgetInvitingPush();

    Needs needs_;
};

} // namespace Managers
