/*
 * Builds a complete reply for a tutorial round from fixed data, so that the round can be played
 * without asking a server. The round number picks one of two boards, the player and the clock
 * supply what varies, and four invented players fill the remaining seats.
 */
#include "Utils/FakeDataProvider.h"

#include "Engine/Core/Require.h"
#include "Engine/Services/Clock.h"
#include "Models/BoostModel.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/StringTools.h"

#include <array>

namespace Utils::FakeDataProvider {
namespace {

// The boards are flat lists of side * side = 25 numbers, and the reply gives the same side as both
// row and column size, so all three change together.
constexpr int side = 5;
constexpr int playerCount = 5;

// clang-format off
constexpr std::array<std::array<int, std::size_t{side} * side>, 2> boards{{
    { 5, 24,  4, 27, 12,
     21, 10, 15, 30,  1,
     12, 32, 27, 11, 10,
     32,  1,  1, 28,  4,
     31, 28, 32,  2, 29},

    { 3, 27, 28, 25, 12,
     21, 32,  1, 27, 19,
     12, 32, 15,  1,  2,
     25,  1,  4, 15, 29,
     31, 27, 32,  2,  4},
}};
// clang-format on

std::vector<Wire::PlayerModel> playersAround(const Models::PlayerModel& mainPlayer) {
    // The real player takes colour 1, and the loop gives seats 2 to 5 the colours of the same
    // number.
    std::vector<Wire::PlayerModel> players{{.id = mainPlayer.id, .name = "من", .color = 1}};
    for (int seat = 2; seat <= playerCount; ++seat) {
        const std::string number = std::to_string(seat);
        // Seat 3 gets the id 0003 in plain digits; only the displayed name has its digit made
        // Persian.
        players.push_back({.id = "000" + number,
                           .name = "بازیکن " + ToolBox::StringTools::convertEnglishNumberToPersian(number),
                           .color = seat});
    }
    return players;
}

} // namespace

Replies::GameSnapshot getTutorialGameModelData(int gameDataId, const Models::PlayerModel& mainPlayer,
                                               const Engine::Clock& clock) {
    // Checked before the number is used as an index: round 1 reads board 0 and round 2 board 1.
    Engine::require(gameDataId == 1 || gameDataId == 2, "The tutorial has two rounds, 1 and 2.");
    const auto& board = boards[static_cast<std::size_t>(gameDataId - 1)];
    const std::chrono::seconds now = clock.now();
    // The player's time delta shifts the creation time alone: with the clock at 1000 and a delta
    // of 5, the reply says created at 1005 and updated at 1000.
    return {.id = "0000",
            .gameStatus = Constants::Game_Status::InGame,
            .createdAt = static_cast<int>((now + mainPlayer.timeDelta).count()),
            .updatedAt = static_cast<int>(now.count()),
            .gameType = Constants::Game_Types::Tutorial,
            .duration = 600,
            .playersMaxCount = 1,
            .joinedPlayers = playersAround(mainPlayer),
            .board = std::vector<int>(board.begin(), board.end()),
            .rowSize = side,
            .columnSize = side,
            .playerBoosters = {{{.name = "boostScore", .cost = 50, .id = Models::BoostModel::scoreBoostId},
                                {.name = "boostHint", .cost = 25, .id = Models::BoostModel::hintBoostId}}},
            .jumpCost = 40};
}

} // namespace Utils::FakeDataProvider
