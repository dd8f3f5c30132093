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
class ServerNotices;
class StorageWarning;

/// Chooses what the player is asked or told on reaching the main menu after a login or a round: one thing at most,
/// after the warning that the device keeps nothing, if that waits for this screen. The server's notices that waited
/// for it come over that, as a notice would; what awaits an answer comes back after them.
class MainMenuPrompts {
public:
    struct Needs {
        Engine::SceneManager& scenes;
        Alerts& alerts;
        StorageWarning& storageWarning;
        ServerNotices& notices;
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
