#pragma once

#include "Engine/Core/Scope.h"
#include "Models/SettingsModel.h"

namespace Data {
struct Settings;
}
namespace Libs {
class FlurryLibrary;
}
namespace Models {
struct PlayerModel;
}
namespace Models::Replies {
struct Error;
struct PlayerLoad;
} // namespace Models::Replies

namespace Managers {
class Alerts;
class AudioManager;
class NetworkManager;
class ServerNotices;
class StorageWarning;
class TutorialManager;
} // namespace Managers

namespace Managers::Loaders {

class ThemeLoader;

/// Logs the player in: from the stored restore code to the main menu, or to the mobile-number gate before it.
class PlayerLoader {
public:
    struct Needs {
        Engine::Runtime& runtime;
        const Data::Settings& settings;
        Models::SettingsModel::Storage& storage;
        StorageWarning& storageWarning;
        ServerNotices& notices;
        Models::PlayerModel& mainPlayer;
        Libs::FlurryLibrary& analytics;
        ThemeLoader& themes;
        AudioManager& audio;
        Alerts& alerts;
        NetworkManager& network;
        TutorialManager& tutorial;
    };

    explicit PlayerLoader(const Needs& needs) : needs_(needs), login_(needs.runtime) {}

    /// Starts a login, in place of any that is under way. The step subscribes the main channel under the name that it
    /// has at that moment.
    void loadPlayer(std::function<void()> resubscribe);
    /// Ends the login that is under way, if any, with its timers.
    void dropLogin() { login_.clear(); }
    void goToMainMenuScene();
    /// Whether the player still has the name that the server gave.
    [[nodiscard]] static bool checkPlayerName(const Models::PlayerModel& player);

private:
    void sendRequest();
    void onReply(const Models::Replies::PlayerLoad& reply);
    void onRefusal(const Models::Replies::Error& error);
    void finishLogin(const Models::Replies::PlayerLoad& reply);
    void moveToOwnChannel();
    void openGate();
    void showProgress(double value);

    Needs needs_;
    std::function<void()> resubscribe_;
    bool isAwaitingReply_ = false;
    Engine::Scope login_;
};

} // namespace Managers::Loaders
