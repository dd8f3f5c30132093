/*
 * Starts the push service and reacts to its callbacks: a received notification may raise the
 * invitation flag, and the ids, once available, lead to the tagging of the device. The callbacks
 * go through the scope's guard, so none of them touches this object once it is gone.
 */
#include "Managers/NotificationManager.h"

#include "Data/Settings.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/System.h"

namespace Managers {

using Engine::Push;

NotificationManager::NotificationManager(Engine::Runtime& runtime, const Data::Settings& settings)
    : runtime_(runtime), scope_(runtime) {
    Push& push = runtime.services().push;
    push.init(settings.One_Signal_Application_Key, settings.Google_Project_Number,
              scope_.guard([this](const Push::Notification& received) { didReceiveRemoteNotification(received); }));
    push.whenIdsAvailable(scope_.guard([this](const Push::Ids& ids) { tagDevice(ids); }));
}

void NotificationManager::didReceiveRemoteNotification(const Push::Notification& notification) {
    if (!notification.additionalData)
        return;
    const auto invitation = notification.additionalData->find("game_invitation");
    // The value is compared as text: "false" and "null" count as no invitation. Nothing here
    // lowers the flag again.
    if (invitation != notification.additionalData->end() && invitation->second != "false" &&
        invitation->second != "null")
        isOpennedGamewithGameRequestNotification = true;
}

void NotificationManager::tagDevice(const Push::Ids& ids) {
    if (!ids.userId || !ids.pushToken)
        return;
    // The tags are read first, so a device that already has the key keeps its tag, whatever value
    // it holds.
    runtime_.services().push.getTags(scope_.guard([this](const Push::Tags& tags) {
        const std::string key(Constants::One_Signal_Device_Registration_Key);
        if (!tags.contains(key))
            runtime_.services().push.sendTag(key, runtime_.services().system.info().deviceId);
    }));
}

} // namespace Managers
