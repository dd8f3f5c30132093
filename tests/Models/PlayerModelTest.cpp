/*
 * Checks the level curve, the device fields of a player model and the open properties of its
 * ParentModel, mostly at their edges.
 */
#include "Models/PlayerModel.h"

#include "Engine/Services/System.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using Models::PlayerModel;

TEST(PlayerModel, FollowsTheLevelCurve) {
    for (const auto& [level, xp] : {std::pair{1, 2}, {2, 9}, {3, 26}, {4, 55}, {5, 101}, {10, 652}})
        EXPECT_EQ(PlayerModel::getNeededXpForLevel(level), xp);

    // Progress is measured within a level: level 2 runs from 2 to 9, so 5 xp gives 3 of 7, or 42
    // after rounding down. Levels below 1 and negative xp give 0, and too much xp stops at 100.
    const struct {
        int level, xp, percentage;
    } cases[] = {{1, 1, 50},           {2, 5, 42}, {0, 5, 0}, {-7, 5, 0}, {2, -1, 0}, {2, 2'000'000'000, 100},
                 {2'147'483'647, 1, 0}};
    for (const auto& [level, xp, percentage] : cases)
        EXPECT_EQ(PlayerModel::getLevelProgressPercentage(level, xp), percentage) << level << ' ' << xp;
}

TEST(PlayerModel, DescribesItsDevice) {
    // With no system data the version falls back to 2 and the system type stays absent.
    const PlayerModel desktop({}, Constants::Stores::Myket);
    EXPECT_EQ(desktop.gameVersion, "2");
    EXPECT_EQ(desktop.osType, std::nullopt);

    const PlayerModel phone({.platform = Engine::Platform::iOS, .appVersion = "1.4"}, Constants::Stores::AppStore);
    EXPECT_EQ(phone.gameVersion, "1.4");
    EXPECT_EQ(phone.osType, Constants::Operating_System_Types::ios);
}

TEST(ParentModel, AnAbsentValueRemovesAnOpenProperty) {
    Models::ParentModel model;
    model.setProperty("type", "first");
    model.setProperty("type", "second");
    EXPECT_EQ(model.getProperty("type"), Models::ParentModel::Value("second"));
    model.setProperty("type", std::nullopt);
    EXPECT_EQ(model.getProperty("type"), std::nullopt);
    // An empty name is refused with an exception.
    EXPECT_THROW(model.setProperty("", 1.0), std::logic_error);
}

} // namespace
} // namespace Tests
