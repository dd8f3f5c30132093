#pragma once

#include "Data/Definitions/Constants.h"
#include "Data/ProfileAchievementsData.h"

#include <string>

namespace Models {

/// A statistic of the profile, with the player's value for it.
struct ProfileAchievementModel : Data::ProfileAchievement {
    std::string value{Constants::Player_Achievement_Default_Value};
};

} // namespace Models
