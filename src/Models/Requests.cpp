/*
 * Copies the player's fields unchanged into the load request; the designated initializers must
 * keep the order in which PlayerLoad declares its members.
 */
#include "Models/Requests.h"

#include "Models/PlayerModel.h"

namespace Models::Requests {

PlayerLoad PlayerLoad::of(const PlayerModel& player) {
    return {
        .udid = player.udid,
        .deviceName = player.deviceName,
        .osType = player.osType,
        .osVersion = player.osVersion,
        .gameVersion = player.gameVersion,
        .restoreKey = player.restoreKey,
        .email = player.email,
        .storeId = player.storeId,
    };
}

} // namespace Models::Requests
