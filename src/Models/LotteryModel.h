#pragma once

#include "Models/LotteryPrizeModel.h"

#include <chrono>

namespace Models {

/// A lottery, and the player's standing in it.
struct LotteryModel : ParentModel {
    explicit LotteryModel(const Wire::LotteryModel& record);

    std::optional<int> id;
    std::string name;
    std::optional<std::chrono::seconds> endAt; ///< Since the epoch.
    std::optional<int> minScore;               ///< To enter, a score to reach.
    std::optional<int> minRank;                ///< To enter, a rank to get under.
    std::optional<std::string> locationDescription;
    std::optional<int> remainingScoreUntilNextChance;
    int currentChance = 0;     ///< The whole chances held.
    int chanceProgression = 0; ///< Towards the next one, in per cent.
    std::optional<LotteryPrizeModel> prize;
};

} // namespace Models
