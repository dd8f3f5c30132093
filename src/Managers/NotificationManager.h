#pragma once

#include "Engine/Core/Scope.h"
#include "Engine/Services/Push.h"

namespace Data {
struct Settings;
}

namespace Managers {

/// Registers the device with the push service, under the id that the login sends, and notices invitations to a game.
class NotificationManager {
public:
    NotificationManager(Engine::Runtime& runtime, const Data::Settings& settings);

    void didReceiveRemoteNotification(const Engine::Push::Notification& notification);

    /// Set here; the main menu reads and clears it.
    bool isOpennedGamewithGameRequestNotification = false;

private:
    void tagDevice(const Engine::Push::Ids& ids);

    Engine::Runtime& runtime_;
    Engine::Scope scope_;
};

} // namespace Managers
