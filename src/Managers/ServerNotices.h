#pragma once

#include "Models/Replies.h"

#include <optional>
#include <vector>

namespace Engine {
class Runtime;
}
namespace Models {
struct PlayerModel;
}

namespace Managers {

class Alerts;
class GameController;
class TaskBanners;

/// Decides what becomes of the server's notifications, on whatever scene: an alert, an invitation or a task's banner.
///
/// From the login's answer until the first screen that the login puts up, the main menu or the mobile-number gate,
/// notices are held: that screen would close them on the loading scene, so they come over it instead.
class ServerNotices {
public:
    struct Needs {
        Engine::Runtime& runtime;
        const Models::PlayerModel& mainPlayer;
        Alerts& alerts;
        GameController& gameController;
        TaskBanners& taskBanners;
    };

    explicit ServerNotices(const Needs& needs) : needs_(needs) {}

    void present(const Models::Replies::Notification& notice);
    /// Keeps what comes from now on, in order, until release. A hold that is on already goes on with what it kept.
    void hold();
    /// Presents what was kept as if it came now, and what comes from now on. Call it after the screen has asked for
    /// its own overlay, which would otherwise replace the notice.
    void release();

private:
    void offerUpdate(const Models::Replies::Notification& notice, bool mayWait);
    void offerGame(const Models::Replies::Notification& notice);
    void showMessage(const Models::Replies::Notification& notice, bool mayDecline);

    Needs needs_;
    std::optional<std::vector<Models::Replies::Notification>> held_;
};

} // namespace Managers
