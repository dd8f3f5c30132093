/*
 * Connects the game to the events of the device and the network, then opens the loading scene.
 * Suspending and resuming work as a pair through suspendedAt_: the first notes the time and
 * schedules reminders, the second reports how long the game was away and cancels them. An
 * unhandled Thrift error ends in an alert whose button starts the player over.
 */
#include "Managers/AppManager.h"

#include "Data/Definitions/EventData.h"
#include "Data/Definitions/NetworkEventTypesData.h"
#include "Data/ReminderData.h"
#include "Data/Settings.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Services/System.h"
#include "Libs/FlurryLibrary.h"
#include "Managers/Alerts.h"
#include "Managers/Routes.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/SystemTools.h"

namespace Managers {

using Utils::ToolBox::SystemTools::isAndroid;

AppManager::AppManager(Engine::Runtime& runtime, const Data::Settings& settings, Libs::FlurryLibrary& analytics,
                       Alerts& alerts, const Models::PlayerModel& mainPlayer, Models::SettingsModel::Storage& storage)
    : runtime_(runtime), settings_(settings), analytics_(analytics), alerts_(alerts), mainPlayer_(mainPlayer),
      storage_(storage), scope_(runtime) {}

void AppManager::init() {
    Engine::System& system = runtime_.services().system;
    system.hideStatusBar();
    // The listeners are in place before the first scene is asked for, so an error during loading
    // already finds them.
    setupSystemEvents();
    analytics_.init(isAndroid(system) ? settings_.Flurry_Android_API_KEY : settings_.Flurry_iOS_API_KEY);
    runtime_.scenes().gotoScene(Scenes::LoadingScene{});
}

void AppManager::setupSystemEvents() {
    scope_.listen([this](const Engine::SystemEvent& event) { onSystemEvent(event); });
    scope_.listen([this](const Engine::UnhandledError& event) { onUnhandledErrorEvent(event); });
    // This handle is kept, unlike those of the other listeners, because the exit cancels it ahead
    // of the scope's end.
    thriftErrorListener_ =
        scope_.on<NetworkEventTypesData::Thrift_Unhandled_Error>([this] { onThriftUnhandledError(); });
    if (isAndroid(runtime_.services().system))
        scope_.listen([](const Engine::KeyEvent& event) { onKeyEvent(event); });
}

void AppManager::onSystemEvent(const Engine::SystemEvent& event) {
    using enum Engine::SystemEvent::Type;
    switch (event.type) {
    case applicationStart:
        return onApplicationStart();
    case applicationSuspend:
        return onApplicationSuspend();
    case applicationResume:
        return onApplicationResume();
    case applicationExit:
        return onApplicationExit();
    }
}

void AppManager::onApplicationStart() {
    // Reminders are scheduled at a suspension, so those of a run that ended in the background may
    // still be pending here.
    runtime_.services().localNotifications.cancelAll();
}

void AppManager::onApplicationSuspend() {
    suspendedAt_ = runtime_.services().clock.now();
    runtime_.random().seed(suspendedAt_->count());
    for (const auto delay : {Constants::First_Day, Constants::First_Week}) {
        // Both delays draw for themselves, so the two reminders may be the same. The upper bound
        // is the last index: with 5 reminders the draw is between 0 and 4.
        const int choice = runtime_.random().integer(0, Data::ReminderData.size() - 1);
        runtime_.services().localNotifications.schedule(delay, Data::ReminderData.at(choice));
    }
}

void AppManager::onApplicationResume() {
    const auto now = runtime_.services().clock.now();
    // A resume with no suspension before it counts as suspended just now and reports a time of
    // zero. Otherwise, suspended at second 100 and resumed at 160, it reports 60 seconds.
    suspendedAt_ = suspendedAt_.value_or(now);
    runtime_.dispatch(
        EventData::App_Resumed{.suspensionTime = now - *suspendedAt_, .suspensionStartTime = *suspendedAt_});
    runtime_.services().localNotifications.cancelAll();
}

/// What the device refused in this run goes with it, a new account's restore code even, unless it takes it now: the
/// folder may have been mended since the last save.
void AppManager::onApplicationExit() {
    // Cancelled first, so that a Thrift error during the exit brings up no alert.
    thriftErrorListener_.cancel();
    Models::SettingsModel::retryUnsaved(storage_);
}

void AppManager::onUnhandledErrorEvent(const Engine::UnhandledError& event) {
    analytics_.logEvent("Crash", {{"description", event.errorMessage}});
}

void AppManager::onThriftUnhandledError() {
    runtime_.setActivityIndicator(false);
    // isLoaded is asked when the button is pressed, not when the alert is built, so a login that
    // completes in between leads to the main menu.
    const auto startOver = [this] {
        // Until a login has completed, the main menu has no player to show.
        if (mainPlayer_.isLoaded())
            runtime_.scenes().gotoScene(Scenes::MainMenuScene{});
        else
            runtime_.scenes().gotoScene(Scenes::LoadingScene{});
    };
    alerts_.showAlertOverlay(Alerts::deadEnd("خطایی در دریافت اطلاعات رخ داده است. لطفا دوباره تلاش کنید", startOver));
}

/// No screen has a back action. Taking the key keeps the system from closing the game.
void AppManager::onKeyEvent(const Engine::KeyEvent& event) {
    // Only the key's release is marked as handled; its press passes through.
    if (event.phase == Engine::KeyEvent::Phase::Up && (event.keyName == "back" || event.keyName == "n"))
        event.isHandled = true;
}

} // namespace Managers
