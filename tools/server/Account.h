#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace Server {

using PlayerId = std::int64_t;

/// How far a player has come with one task.
struct TaskProgress {
    int value = 0;
    bool isClaimed = false;
};

/// Everything that the stand-in remembers of one player.
struct Account {
    PlayerId id = 0;
    std::string name;
    std::string udid; ///< The device that made the account.
    std::string restoreCode;
    std::string inviteCode;
    PlayerId invitedBy = 0;
    bool isScripted = false;

    int gold = 500;
    int xp = 0;
    int mood = 0;
    int tutorialIndex = 0;
    int tutorialId = 0;

    std::string mobileNumber;  ///< Only ever a verified one.
    std::string pendingNumber; ///< Asked for, and waiting for pendingCode.
    std::string pendingCode;

    std::set<PlayerId> friends;
    std::array<TaskProgress, 3> tasks{}; ///< Today's, in the order of dailyTasks.
    int totalGames = 0;
    int totalScore = 0;
    int weekScore = 0; ///< What counts for the lotteries.
    std::map<std::string, int> timesFound;

    [[nodiscard]] int level() const;
    void finishTutorial();
};

} // namespace Server
