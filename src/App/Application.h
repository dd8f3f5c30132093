/*
 * Builds the managers, loaders and shared interface objects once and wires them together by
 * constructor arguments. Declaration order is the start order: an initialiser may use only members
 * declared above it, and destruction runs the other way. Once they are all made, the constructor
 * defines the scenes, which are handed references to these members, and only then initialises
 * appManager.
 */
#pragma once

#include "Components/UIComponents/AlertComponent.h"
#include "Data/Settings.h"
#include "Engine/Services/System.h"
#include "Libs/FlurryLibrary.h"
#include "Managers/AchievementManager.h"
#include "Managers/AppManager.h"
#include "Managers/AudioManager.h"
#include "Managers/DictionaryManager.h"
#include "Managers/FriendshipManager.h"
#include "Managers/GameController.h"
#include "Managers/InputManager.h"
#include "Managers/InvitationManager.h"
#include "Managers/Loaders/PlayerLoader.h"
#include "Managers/Loaders/ThemeLoader.h"
#include "Managers/LotteryManager.h"
#include "Managers/MainMenuPrompts.h"
#include "Managers/MobileNumberManager.h"
#include "Managers/NetworkManager.h"
#include "Managers/NotificationManager.h"
#include "Managers/ProfileManager.h"
#include "Managers/RankingController.h"
#include "Managers/RateMeManager.h"
#include "Managers/ServerNotices.h"
#include "Managers/SocialManager.h"
#include "Managers/StorageWarning.h"
#include "Managers/TutorialManager.h"
#include "Managers/WordManager.h"
#include "Models/PlayerModel.h"
#include "Models/SettingsModel.h"
#include "Views/Context.h"
#include "Views/Tasks/DailyTaskBanners.h"
#include "Views/Tutorial/MentorComponent.h"

namespace App {

/// The composition root: everything that lives for the run, in the order in which it is made. Each member is handed
/// what it needs of those above it; nothing is handed the whole.
struct Application {
    /// Starts the game on the runtime, which must outlive it.
    Application(Engine::Runtime& engine, Data::Settings chosen);
    // The body runs before the destruction of any member, so the runtime shuts down while the
    // managers still exist.
    ~Application();
    // Copying is ruled out because members are wired to one another and a callback holds this; a
    // copy would stay tied to the first object.
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Not owned. It comes first because nearly all the initialisers below use it.
    Engine::Runtime& runtime;
    // The constructor moves its argument in here, so the initialisers below read this member and
    // not the parameter.
    const Data::Settings settings;

    // The frame
    Managers::NotificationManager notifications{runtime, settings};
    Libs::FlurryLibrary analytics{runtime.services().analytics, settings};
    Managers::Loaders::ThemeLoader themes{runtime.contentSize()};
    // Takes its paths from themes, which must therefore be declared earlier.
    Managers::AudioManager audio{runtime.services().audio, themes.paths()};
    Components::UIComponents::AlertComponent alerts{runtime.scenes()};
    Views::SharedWidgetState widgetState;
    // The bundle that defineScenes passes to each scene, and that the banners and the mentor are
    // also built from.
    const Views::Context ui{runtime, themes.theme(), themes.paths(), audio, alerts, widgetState};
    Managers::StorageWarning storageWarning{runtime, alerts};
    // The callback reaches storageWarning through this, so the warning is declared first and
    // exists whenever storage reports.
    Models::SettingsModel::Storage storage{runtime.services(), [this] { storageWarning.report(); }};
    Models::PlayerModel mainPlayer{runtime.services().system.info(), settings._storeId};
    Managers::AppManager appManager{runtime, settings, analytics, alerts, mainPlayer, storage};

    // The connection
    Managers::NetworkManager network{runtime, settings, storage, alerts, mainPlayer};

    // The profile
    Managers::ProfileManager profile{runtime, network, mainPlayer};
    Managers::SocialManager social{runtime, mainPlayer};

    // Friends
    Managers::FriendshipManager friendship{network, mainPlayer};
    Managers::InvitationManager invitations{runtime, network, social, alerts, mainPlayer};

    // Rankings, lotteries and tasks
    Managers::RankingController rankings{network};
    Managers::LotteryManager lotteries{network};
    Managers::AchievementManager tasks{runtime, network, mainPlayer};
    Views::DailyTaskBanners taskBanners{ui};
    Managers::RateMeManager rateMe{settings, storage, alerts};

    // The round
    Managers::DictionaryManager dictionary{runtime.services().files};
    Managers::InputManager input{runtime, audio, dictionary, mainPlayer};
    // The inner braces build a single argument that bundles the dependencies.
    Managers::GameController gameController{
        {runtime, network, alerts, analytics, themes.theme(), mainPlayer, friendship, input}};
    Managers::WordManager words{runtime, network, alerts};

    // The tutorial
    Views::MentorComponent mentor{ui};
    Managers::TutorialManager tutorial{runtime, network, mentor};

    // The login
    Managers::ServerNotices notices{{runtime, mainPlayer, alerts, gameController, taskBanners}};
    // Needs notices and tutorial as well as the network, which is why the login comes after those
    // sections.
    Managers::Loaders::PlayerLoader playerLoader{{runtime, settings, storage, storageWarning, notices, mainPlayer,
                                                  analytics, themes, audio, alerts, network, tutorial}};
    Managers::MobileNumberManager mobileNumbers{runtime, storage, mainPlayer, alerts, network};
    Managers::MainMenuPrompts menuPrompts{
        {runtime.scenes(), alerts, storageWarning, notices, notifications, gameController, rateMe}};

private:
    // Called from the constructor's body, when the members it passes on are complete.
    void defineScenes();
};

} // namespace App
