#pragma once

#include "Data/Definitions/Constants.h"
#include "Models/ParentModel.h"
#include "Models/ProfileAchievementModel.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct SystemInfo;
}

namespace Models {

/// The local player. The application holds the one `mainPlayer`, and every login starts it afresh.
struct PlayerModel : ParentModel {
    PlayerModel(const Engine::SystemInfo& device, Constants::Stores store);

    /// The total experience at which a level is left behind.
    static double getNeededXpForLevel(int level);
    /// From 0 to 100: how far the experience has come on the way through the level.
    static int getLevelProgressPercentage(int level, int xp);
    [[nodiscard]] int getLevelProgressPercentage() const { return getLevelProgressPercentage(level, xp); }

    /// What is no position in the list, like the 0 of a player who has never chosen, is the default mood.
    void setMood(std::optional<int> chosen);
    void setAchievementValue(std::string_view key, std::string value);
    /// False until a login has filled it.
    [[nodiscard]] bool isLoaded() const { return !id.empty(); }

    // The device
    std::string udid;
    std::string deviceModel;
    std::string deviceName;
    std::optional<Constants::Operating_System_Types> osType;
    std::string osVersion;
    std::string gameVersion;
    Constants::Stores storeId;
    std::optional<std::string> email;

    // The account, as the login and later replies tell it
    std::string id;
    std::optional<std::string> name;
    int xp = 0;
    int gem = 0;
    int gold = 0;
    int level = 0;
    std::optional<int> rank;
    int mood = Constants::Default_Mood_Id; ///< A position in the list of moods, from 1.
    std::chrono::sys_seconds lastLoadAt;
    std::optional<std::string> restoreKey; ///< A credential: never shown, logged or written to a file.
    std::optional<std::string> inviteCode;
    std::optional<std::string> invitedBy;
    std::optional<int> tutorialIndex;
    std::optional<int> tutorialId;
    int finalTutorialStepId = 0;
    std::optional<int> themeId;
    std::optional<std::string> mobileNumber;
    bool verified = false;
    std::optional<std::string> socialLink;
    bool hasGameInvitation = false;
    std::optional<int> unclaimedAchievements;
    std::optional<int> lotteryId;
    std::vector<int> lotteryIds;
    std::chrono::seconds timeDelta{}; ///< The server's clock less the device's.
    std::vector<ProfileAchievementModel> achievements;

    // The round
    int oldXP = 0;
    int oldLevel = 0;
    int jumpCost = 0;
    bool hasSelectedWord = false;
};

} // namespace Models
