#pragma once

#include "Models/BoardModel.h"
#include "Models/BoostModel.h"
#include "Models/InGamePlayerModel.h"
#include "Models/Replies.h"

#include <chrono>

namespace Models {

/// One round: its board, its players and its boosters.
struct GameModel : ParentModel {
    /// Whether a round can be made of the snapshot: it has an id and a sound board.
    static bool isPlayable(const Replies::GameSnapshot& snapshot);

    /// The server's players by id, numbered from 1 in its order. A record without an id, or a repeated one, is left
    /// out.
    static JoinedPlayers setupJoinedPlayers(const std::optional<std::vector<Wire::PlayerModel>>& records,
                                            std::string_view mainPlayerId);

    /// A snapshot's duration as a clock can run it: the default when absent, and between nothing and a day.
    static std::chrono::seconds durationOf(const Replies::GameSnapshot& snapshot);

    /// Requires isPlayable.
    GameModel(const Replies::GameSnapshot& snapshot, std::string_view mainPlayerId);

    [[nodiscard]] int getNumberOfRowOfBoard() const { return boardModel.numberOfRows; }
    [[nodiscard]] int getNumberOfJoinedPlayers() const { return static_cast<int>(joinedPlayers.size()); }

    /// Adds to a player's score. Here and below, an unknown player changes nothing.
    void updateMainPlayerScore(const std::string& playerId, int points);
    /// Sets a player's score to the server's total.
    void updateOpponentsScore(const std::string& playerId, int score);

    std::string id;
    Constants::Game_Status gameStatus;
    std::optional<std::chrono::sys_seconds> createdAt; ///< On the server's clock, as is updatedAt.
    std::optional<std::chrono::sys_seconds> updatedAt;
    Constants::Game_Types gameType;
    std::chrono::seconds duration;
    BoardModel boardModel; ///< Holds the letter ids and the size as they were received.
    JoinedPlayers joinedPlayers;
    int playersMaxCount;
    std::optional<std::map<int, BoostModel>> Boosters;
};

} // namespace Models
