/*
 * Takes the player through two steps, the number and then the code, each sent to the server from
 * an overlay. An accepted number opens the code entry, and a refusal shows an alert that leads
 * back to the entry it came from. A verified code closes the overlay and runs the completion,
 * which is copied along through requests, alerts and overlays until then. Both requests share one
 * scope, which a successful reply clears.
 */
#include "Managers/MobileNumberManager.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Managers/Alerts.h"
#include "Managers/NetworkManager.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/StringTools.h"

namespace Managers {
namespace {

using Models::SettingsModel;
using Utils::ToolBox::StringTools::stringUTFLength;

// Both bounds are included: lengths 10 and 11 pass, 9 and 12 are refused before anything is sent.
constexpr int shortestNumber = 10;
constexpr int longestNumber = 11;
constexpr int shortestCode = 2;

} // namespace

MobileNumberManager::MobileNumberManager(Engine::Runtime& runtime, SettingsModel::Storage& storage,
                                         Models::PlayerModel& mainPlayer, Alerts& alerts, NetworkManager& network)
    : runtime_(runtime), storage_(storage), mainPlayer_(mainPlayer), alerts_(alerts), network_(network),
      request_(runtime) {}

void MobileNumberManager::sendMobileNumber(const std::string& number, const Completion& completion) {
    if (stringUTFLength(number) < shortestNumber)
        return refuse("شماره موبایل وارد شده باید حداقل ده رقم داشته باشد", Entry::getPhoneNumber, completion);
    if (stringUTFLength(number) > longestNumber)
        return refuse("شماره موبایل وارد شده باید کمتر از  یازده رقم باشد", Entry::getPhoneNumber, completion);

    mainPlayer_.mobileNumber = number;
    network_.request(
        request_, Requests::PlayerSetMobileNumber{.mobileNumber = number},
        [this, completion](const auto& reply) { didGetMobileNumberCallback(reply, completion); },
        [this, completion](const Replies::Error& error) {
            failedToGetMobileNumberCallback(error.errorMessage.value_or(""), completion);
        });
}

void MobileNumberManager::didGetMobileNumberCallback(const Replies::PlayerSetMobileNumber& reply,
                                                     const Completion& completion) {
    request_.clear();
    // What is stored is the number that the server returned, not the one typed. A reply without a
    // number leaves the settings alone and still opens the code entry.
    if (reply.mobileNumber) {
        SettingsModel stored(storage_);
        stored.setProperty(SettingsModel::mobileNumber, reply.mobileNumber);
        stored.save();
    }
    open(Entry::sendVerification, completion);
}

void MobileNumberManager::failedToGetMobileNumberCallback(const std::string& reason, const Completion& completion) {
    refuse(reason, Entry::getPhoneNumber, completion);
}

void MobileNumberManager::sendVerificationCode(const std::string& code, const Completion& completion) {
    if (stringUTFLength(code) < shortestCode)
        return;
    network_.request(
        request_, Requests::PlayerVerifyMobileNumber{.verificationCode = code},
        [this, completion](const auto& reply) { didGetVerificationNumberCallback(reply, completion); },
        [this, completion](const Replies::Error& error) {
            failedToGetVerificationNumberCallback(error.errorMessage.value_or(""), completion);
        });
}

void MobileNumberManager::didGetVerificationNumberCallback(const Replies::PlayerVerifyMobileNumber& reply,
                                                           const Completion& completion) {
    request_.clear();
    // An absent or empty key must not replace the one the player has. A new key goes to storage as
    // well as to the model, because PlayerLoader::loadPlayer builds a fresh model and reads the
    // key back from storage.
    if (reply.restoreKey && !reply.restoreKey->empty()) {
        mainPlayer_.restoreKey = reply.restoreKey;
        SettingsModel(storage_).setProperty(SettingsModel::restoreKey, *reply.restoreKey);
    }
    // The value is optional, so a reply that leaves it out counts like false and the code is asked
    // for again.
    if (reply.verified != true)
        return open(Entry::sendVerification, completion);

    // First, or an alert that the completion raises would be hidden in this overlay's stead.
    runtime_.scenes().hideOverlay();
    if (completion) {
        // Must come before the completion. The one from PlayerLoader subscribes the main channel
        // under its current name and logs in again, and updateMainSubscription moves to the
        // player's own channel only from the default one.
        network_.resetMainSubscription();
        completion();
    }
}

void MobileNumberManager::failedToGetVerificationNumberCallback(const std::string& reason,
                                                                const Completion& completion) {
    refuse(reason, Entry::sendVerification, completion);
}

void MobileNumberManager::refuse(const std::string& reason, Entry entry, const Completion& completion) {
    // The callback holds its own copy of the completion, since the reference may be gone by the
    // time the player answers. Opening the same entry again lets a mistyped number or code be
    // corrected without losing what was to follow.
    auto alert = Alerts::deadEnd(reason, [this, entry, completion] { open(entry, completion); });
    alert.hideWithoutAnimation = true;
    alerts_.showAlertOverlay(std::move(alert));
}

void MobileNumberManager::open(Entry entry, const Completion& completion) {
    runtime_.scenes().showOverlay(Scenes::MobileNumberVerificationOverlay{
        .typeOfOverlay = entry, .mustSetWidth = true, .completionCallback = completion});
}

} // namespace Managers
