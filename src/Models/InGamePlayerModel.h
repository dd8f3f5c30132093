#pragma once

#include "Models/ParentModel.h"
#include "Models/Wire.h"

#include <map>
#include <string_view>

namespace Models {

/// A player inside a round.
struct InGamePlayerModel : ParentModel {
    static constexpr int colorCount = 5;

    /// A cell that the player already holds when a round is resumed. The id need not be on the board.
    struct SelectedLetter {
        int id = 0;
        std::string ownerId;
    };

    InGamePlayerModel(const Wire::PlayerModel& record, std::string_view mainPlayerId, int position = 0);

    std::string id;
    std::string name;
    int colorCode; ///< 1 to colorCount.
    bool isMe;
    int score;
    int rank;
    int index; ///< The position in the server's list, from 1.
    int addedGold;
    std::optional<std::vector<SelectedLetter>> selectedLetters;
};

/// The players of a round by id.
using JoinedPlayers = std::map<std::string, InGamePlayerModel>;

} // namespace Models
