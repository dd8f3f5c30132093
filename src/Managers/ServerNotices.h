#pragma once

namespace Engine {
class Runtime;
}
namespace Models {
struct PlayerModel;
}
namespace Models::Replies {
struct Notification;
}

namespace Managers {

class Alerts;
class GameController;
class TaskBanners;

/// Decides what becomes of the server's notifications, on whatever scene: an alert, an invitation or a task's banner.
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

private:
    void offerUpdate(const Models::Replies::Notification& notice, bool mayWait);
    void offerGame(const Models::Replies::Notification& notice);
    void showMessage(const Models::Replies::Notification& notice, bool mayDecline);

    Needs needs_;
};

} // namespace Managers
