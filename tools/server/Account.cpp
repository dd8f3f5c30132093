/*
 * Derives a player's level from experience points and marks the tutorial finished.
 */
#include "server/Account.h"

#include "Data/Definitions/Constants.h"

#include <cmath>

namespace Server {

int Account::level() const {
    int level = 1;
    // Reaching a threshold exactly already counts.
    while (xp >= std::ceil(std::pow(level, Constants::Player_XP_Power) * Constants::Player_XP_Multiplier))
        ++level;
    return level;
}

void Account::finishTutorial() {
    tutorialIndex = 19;
    tutorialId = 190;
}

} // namespace Server
