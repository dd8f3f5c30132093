#include "Managers/Loaders/PlayerLoader.h"

#include "Data/Definitions/EventData.h"
#include "Data/Settings.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Services/System.h"
#include "Libs/FlurryLibrary.h"
#include "Managers/Alerts.h"
#include "Managers/AudioManager.h"
#include "Managers/Loaders/ThemeLoader.h"
#include "Managers/NetworkManager.h"
#include "Managers/Routes.h"
#include "Managers/ServerNotices.h"
#include "Managers/StorageWarning.h"
#include "Managers/TutorialManager.h"
#include "Models/Amount.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/TimeTools.h"

#include <utility>

namespace Managers::Loaders {
namespace {

using Models::SettingsModel;

/// Lets the progress bar be seen at each of its two steps.
constexpr auto pause = 1000ms;

/// This is where the server's numbers enter the model, so they are made safe here. The gold has been taken already, as
/// the reply arrived: a later answer may have changed it since.
void fill(Models::PlayerModel& player, const Replies::PlayerLoad& reply) {
    player.id = reply.id.value_or("");
    player.name = reply.name;
    player.xp = Models::toAmount(reply.xp);
    player.gem = Models::toAmount(reply.gem);
    player.level = Models::toAmount(reply.level);
    player.rank = reply.rank;
    player.setMood(reply.mood);
    player.lastLoadAt = std::chrono::sys_seconds(std::chrono::seconds(reply.lastLoadAt));
    player.inviteCode = reply.inviteCode;
    player.invitedBy = reply.invitedBy;
    player.tutorialIndex = reply.tutorialIndex;
    player.tutorialId = reply.tutorialId;
    player.themeId = reply.themeId;
    player.mobileNumber = reply.mobileNumber;
    player.verified = reply.verified.value_or(false);
    player.socialLink = reply.socialLink;
    player.hasGameInvitation = reply.hasGameInvitation.value_or(false);
    player.unclaimedAchievements = reply.unclaimedAchievements;
    player.lotteryId = reply.lotteryId;
    player.lotteryIds = reply.lotteryIds.value_or(std::vector<int>{});
}

bool hasMobileNumber(const Models::PlayerModel& player) {
    return player.mobileNumber && !player.mobileNumber->empty();
}

} // namespace

void PlayerLoader::loadPlayer(std::function<void()> resubscribe) {
    dropLogin();
    resubscribe_ = std::move(resubscribe);
    needs_.mainPlayer = Models::PlayerModel(needs_.runtime.services().system.info(), needs_.settings._storeId);
    needs_.mainPlayer.restoreKey = SettingsModel(needs_.storage).getProperty(SettingsModel::restoreKey);

    needs_.analytics.logEvent("Player Load Called");
    showProgress(0.5);
    login_.after(pause, [this] { sendRequest(); });
}

void PlayerLoader::sendRequest() {
    isAwaitingReply_ = true;
    needs_.network.send(
        login_, Requests::PlayerLoad::of(needs_.mainPlayer),
        [this](const Replies::PlayerLoad& reply) { onReply(reply); },
        [this](const Replies::Error& error) { onRefusal(error); });
}

void PlayerLoader::onReply(const Replies::PlayerLoad& reply) {
    if (!std::exchange(isAwaitingReply_, false))
        return;
    // Without an id there is no channel and no player: nothing of such a reply is believed.
    if (!reply.id) {
        needs_.runtime.dispatch(NetworkEventTypesData::Thrift_Unhandled_Error{});
        return;
    }
    // Until the screen that this login puts up, which would close a notice shown over the loading scene.
    needs_.notices.hold();

    // Kept before the pause, in which the game may be closed.
    SettingsModel(needs_.storage).setProperty(SettingsModel::restoreKey, reply.restoreKey);
    if (!reply.restoreKey.empty())
        needs_.mainPlayer.restoreKey = reply.restoreKey;

    showProgress(1);
    // In a frame of its own, while only the letters move: the menu's first frame has enough to do.
    login_.after(pause / 2, [this] { needs_.audio.prepareMusic(Data::MusicData::mainMusic); });
    login_.after(pause, [this, reply] { finishLogin(reply); });
}

void PlayerLoader::onRefusal(const Replies::Error& error) {
    needs_.themes.loadThemeWithId(1);
    auto alert = Alerts::failure(error.errorMessage.value_or(""), false);
    alert.mustBeAnswered = true; // Nothing else tells the player why the game does not start.
    needs_.alerts.showAlertOverlay(std::move(alert));
    // No screen follows a refusal. What waited for an earlier login's screen, which this one overtook, comes now, and
    // the refusal after it. An error that nobody asked for, after the answer, is no refusal of this login.
    if (isAwaitingReply_)
        needs_.notices.release();
}

void PlayerLoader::finishLogin(const Replies::PlayerLoad& reply) {
    Models::PlayerModel& player = needs_.mainPlayer;
    if (reply.themeId) {
        needs_.analytics.logEvent("Theme " + std::to_string(*reply.themeId) + " Loaded");
        needs_.themes.loadThemeWithId(*reply.themeId);
    }
    fill(player, reply);
    player.setProperty("channelName", needs_.network.mainSubscriptionChannelName());
    player.setProperty("type", std::string(Replies::PlayerLoad::type));
    Utils::ToolBox::TimeTools::calculateTimeDiff(player, needs_.runtime.services().clock, player.lastLoadAt);
    needs_.tutorial.updateTutorialState(player.tutorialIndex, player.tutorialId);
    player.finalTutorialStepId = needs_.tutorial.getFinalStepId();

    moveToOwnChannel();
    SettingsModel stored(needs_.storage);
    stored.setProperty(SettingsModel::themeId, reply.themeId);
    stored.setProperty(SettingsModel::subscriptionChannelName, needs_.network.mainSubscriptionChannelName());
    stored.save();

    if (hasMobileNumber(player) && player.verified) {
        // This frame has saved the settings: the menu is built and its pictures read in the frames after it, while only
        // the letters move, so that the frame that shows it has nothing else to do.
        needs_.runtime.scenes().prepareScene(Scenes::MainMenuScene{}, login_.guard([this] {
            // The menu's prompts show what waited for it: a warning ahead of their own, and notices after it.
            goToMainMenuScene();
            needs_.audio.playMusic(Data::MusicData::mainMusic);
        }));
        return;
    }
    openGate();
    // Over the gate, which awaits an answer and comes back after them. A notice replaces the warning, as it would if
    // it came a moment later.
    needs_.storageWarning.showWaiting();
    needs_.notices.release();
    needs_.audio.playMusic(Data::MusicData::mainMusic);
}

void PlayerLoader::moveToOwnChannel() {
    NetworkManager& network = needs_.network;
    const std::string own = NetworkManager::generateMainSubscriptionChannelName(needs_.mainPlayer.id);
    const std::string& current = network.mainSubscriptionChannelName();
    // The saved channel is another account's if only one of the file and the restore code could be written.
    if (current != own && current != Constants::Players_Default_Channel) {
        network.resetMainSubscription();
        resubscribe_();
    }
    network.updateMainSubscription(own);
}

void PlayerLoader::openGate() {
    using Gate = Scenes::MobileNumberVerificationOverlay;
    Engine::SceneManager& scenes = needs_.runtime.scenes();
    if (hasMobileNumber(needs_.mainPlayer)) {
        scenes.showOverlay(Gate{.typeOfOverlay = Gate::Type::sendVerification,
                                .mustSetWidth = true,
                                .completionCallback = [&scenes] { scenes.gotoScene(Scenes::LoadingScene{}); }});
    } else {
        scenes.showOverlay(
            Gate{.typeOfOverlay = Gate::Type::getPhoneNumber, .mustSetWidth = true, .completionCallback = [this] {
                     resubscribe_();
                     loadPlayer(resubscribe_);
                 }});
    }
}

void PlayerLoader::goToMainMenuScene() {
    const Models::PlayerModel& player = needs_.mainPlayer;
    Scenes::MainMenuScene::Params params;
    if (checkPlayerName(player))
        params.isNewPlayer = player.tutorialId && *player.tutorialId >= player.finalTutorialStepId;
    else
        params.hasGameInvitation = player.hasGameInvitation;

    showProgress(0);
    needs_.runtime.scenes().gotoScene(Scenes::MainMenuScene{params});
    needs_.analytics.logEvent("Player Loaded Successfully");
}

bool PlayerLoader::checkPlayerName(const Models::PlayerModel& player) {
    return player.name && player.name->find(Constants::New_Player_Name_Prefix) != std::string::npos;
}

void PlayerLoader::showProgress(double value) {
    needs_.runtime.dispatch(EventData::Show_Loading_Scene_Progress_Value{.value = value});
}

} // namespace Managers::Loaders
