#pragma once

#include "Data/Definitions/Constants.h"
#include "Models/ParentModel.h"
#include "Models/Wire.h"

namespace Models {

/// A task: what to reach, how far the player has come, and what it pays.
struct AchievementModel : ParentModel {
    explicit AchievementModel(const Wire::AchievementModel& record);

    std::string id;
    Constants::Achievement_Type type;
    std::string desc;
    int goldReward;
    int xpReward;
    int targetValue;
    int currentValue;
    std::optional<int> timeLimit;
    Constants::Achievement_Status status;
    bool isCompleted;
    int progressionPercentage; ///< From 0 to 100.
};

} // namespace Models
