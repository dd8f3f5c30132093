#pragma once

#include <chrono>
#include <cstdint>

namespace Server {

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;

/// How the stand-in behaves. A change holds for the accounts and rounds that are made after it.
struct Settings {
    std::uint64_t seed = 1;
    bool askNumber = false; ///< New accounts have no mobile number, so they meet the gate.
    int seats = 4;
    std::chrono::seconds roundLength{180};
    std::size_t roundWords = 0;          ///< A round ends early once a player has laid so many. 0: never.
    Duration opponentsArriveAfter{3000}; ///< How long a round waits for real players alone.
    bool opponentsPlay = true;           ///< Otherwise they take their seats and leave the board alone.
    bool offersSpecialHints = true;
    int boardRows = 14;    ///< At least 4.
    int boardColumns = 10; ///< At least 3.
};

} // namespace Server
