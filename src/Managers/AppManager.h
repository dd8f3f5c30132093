#pragma once

#include "Engine/Core/Scope.h"
#include "Engine/Core/SystemEvents.h"
#include "Models/SettingsModel.h"

#include <optional>

namespace Data {
struct Settings;
}
namespace Libs {
class FlurryLibrary;
}
namespace Models {
struct PlayerModel;
}

namespace Managers {

class Alerts;

/// Starts the game and answers the phone: the background and the way back from it, the end, errors, the back key.
class AppManager {
public:
    AppManager(Engine::Runtime& runtime, const Data::Settings& settings, Libs::FlurryLibrary& analytics, Alerts& alerts,
               const Models::PlayerModel& mainPlayer, Models::SettingsModel::Storage& storage);

    /// Ends by going to the loading scene.
    void init();

private:
    void setupSystemEvents();
    void onSystemEvent(const Engine::SystemEvent& event);
    void onApplicationStart();
    void onApplicationSuspend();
    void onApplicationResume();
    void onApplicationExit();
    void onUnhandledErrorEvent(const Engine::UnhandledError& event);
    void onThriftUnhandledError();
    static void onKeyEvent(const Engine::KeyEvent& event);

    Engine::Runtime& runtime_;
    const Data::Settings& settings_;
    Libs::FlurryLibrary& analytics_;
    Alerts& alerts_;
    const Models::PlayerModel& mainPlayer_;
    Models::SettingsModel::Storage& storage_;
    std::optional<std::chrono::seconds> suspendedAt_;
    Engine::Handle thriftErrorListener_;
    Engine::Scope scope_;
};

} // namespace Managers
