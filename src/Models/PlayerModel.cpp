/*
 * Starts the local player from the device's details and the table of statistics, and does the
 * arithmetic of levels. The account's fields keep their declared defaults until a login fills
 * them.
 */
#include "Models/PlayerModel.h"

#include "Data/MoodsData.h"
#include "Engine/Services/System.h"

#include <algorithm>
#include <cmath>

namespace Models {
namespace {

std::optional<Constants::Operating_System_Types> osTypeOf(Engine::Platform platform) {
    if (platform == Engine::Platform::Android)
        return Constants::Operating_System_Types::android;
    if (platform == Engine::Platform::iOS)
        return Constants::Operating_System_Types::ios;
    return std::nullopt;
}

} // namespace

PlayerModel::PlayerModel(const Engine::SystemInfo& device, Constants::Stores store)
    : udid(device.deviceId), deviceModel(device.model), deviceName(device.name), osType(osTypeOf(device.platform)),
      osVersion(device.platformVersion), gameVersion(device.appVersion.empty() ? "2" : device.appVersion),
      storeId(store) {
    for (const Data::ProfileAchievement& entry : Data::ProfileAchievementsData)
        achievements.push_back({entry});
}

double PlayerModel::getNeededXpForLevel(int level) {
    return std::ceil(std::pow(level, Constants::Player_XP_Power) * Constants::Player_XP_Multiplier);
}

int PlayerModel::getLevelProgressPercentage(int level, int xp) {
    // Level 0 would ask for the threshold of level -1, and pow of a negative base can be NaN.
    if (level < 1)
        return 0;
    // A level runs from the threshold of the one below to its own. Were these 100 and 300, 150
    // experience would give 50 * 100 / 200 = 25. Experience outside the span is held to 0 or 100,
    // and an empty span gives 0 instead of a division by zero.
    const double base = getNeededXpForLevel(level - 1);
    const double span = getNeededXpForLevel(level) - base;
    return span > 0 ? static_cast<int>(std::clamp(std::floor((xp - base) * 100 / span), 0.0, 100.0)) : 0;
}

void PlayerModel::setMood(std::optional<int> chosen) {
    // An absent choice becomes 0, which fails the range check below and so ends as the default.
    const int position = chosen.value_or(0);
    mood = position >= 1 && position <= std::ssize(Data::MoodsData) ? position : Constants::Default_Mood_Id;
}

void PlayerModel::setAchievementValue(std::string_view key, std::string value) {
    // An unknown key changes nothing; entries are made only in the constructor.
    const auto found = std::ranges::find(achievements, key, &ProfileAchievementModel::key);
    if (found != achievements.end())
        found->value = std::move(value);
}

} // namespace Models
