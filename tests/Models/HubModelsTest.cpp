/*
 * Checks how two models turn optional numbers from the server into values fit for display: a
 * task's percentage and a lottery chance split into a whole part and hundredths. The tables lean
 * on absent, negative, huge and hard to round input.
 */
#include "Models/AchievementModel.h"
#include "Models/Amount.h"
#include "Models/LotteryModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tests {
namespace {

TEST(AchievementModel, IsCompletedAtOrPastItsTargetAndItsPercentageStaysInRange) {
    struct Case {
        std::optional<int> value;
        std::optional<int> target;
        int percentage;
        bool isCompleted;
    };
    // 29 of 100 must give 29, though 0.29 * 100 in doubles falls just below it. 999 of 1000 stays
    // at 99, so 100 is kept for completed tasks. A target of 0 counts as reached, and 450'000'000
    // * 100 would not fit a 32-bit int.
    for (const Case& row : std::initializer_list<Case>{{3, 5, 60, false},
                                                       {29, 100, 29, false},
                                                       {999, 1000, 99, false},
                                                       {5, 5, 100, true},
                                                       {6, 5, 100, true},
                                                       {0, 0, 100, true},
                                                       {-4, 5, 0, false},
                                                       {{}, 5, 0, false},
                                                       {450'000'000, 900'000'000, 50, false}}) {
        SCOPED_TRACE(testing::Message() << row.value.value_or(0) << " of " << row.target.value_or(0));
        const Models::AchievementModel task({.value_limit = row.target, .value_status = row.value});
        EXPECT_EQ(task.progressionPercentage, row.percentage);
        EXPECT_EQ(task.isCompleted, row.isCompleted);
    }
}

TEST(LotteryModel, SplitsTheChanceIntoWholeChancesAndProgress) {
    using Limits = std::numeric_limits<double>;
    struct Case {
        std::optional<double> chance;
        int whole;
        int progress;
    };
    // 2.3 minus 2 is slightly less than 0.3 in doubles, yet 30 is expected, while 0.999 must not
    // round up to 100. NaN and infinity count as no chance, but the finite 1e300 is cut to
    // maximumAmount.
    for (const Case& row : std::initializer_list<Case>{{2.35, 2, 35},
                                                       {2.3, 2, 30},
                                                       {0.999, 0, 99},
                                                       {3.0, 3, 0},
                                                       {{}, 0, 0},
                                                       {-1.5, 0, 0},
                                                       {Limits::quiet_NaN(), 0, 0},
                                                       {Limits::infinity(), 0, 0},
                                                       {1e300, Models::maximumAmount, 0}}) {
        SCOPED_TRACE(row.chance.value_or(0));
        const Models::LotteryModel lottery({.current_chance = row.chance});
        EXPECT_EQ(lottery.currentChance, row.whole);
        EXPECT_EQ(lottery.chanceProgression, row.progress);
    }
}

} // namespace
} // namespace Tests
