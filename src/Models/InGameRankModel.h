#pragma once

#include "Models/InGamePlayerModel.h"

namespace Models {

/// The live rank table: highest score first, equal scores staying as they stood, placeholders last.
class InGameRankModel : public ParentModel {
public:
    struct Row {
        std::string playerId; ///< Empty in a placeholder.
        std::string playerName;
        int playerScore = 0;
        int playerColor = 1;
        int playerAddedGold = 0;
        bool isMe = false;

        [[nodiscard]] bool isPlaceholder() const { return playerId.empty(); }
    };

    InGameRankModel() = default;
    explicit InGameRankModel(const JoinedPlayers& joinedPlayers) { updateRankModel(joinedPlayers); }

    /// The first row has rank 1.
    [[nodiscard]] const std::vector<Row>& rows() const { return rows_; }

    /// Writes the rows anew from the first. Placeholders beyond the players stay.
    void updateRankModel(const JoinedPlayers& joinedPlayers);
    /// Adds a row below the others.
    void setPlayerProperties(Row row) { rows_.push_back(std::move(row)); }
    /// Adds placeholders until there are rowCount rows.
    void fillUpTo(int rowCount);
    void sortRankTable();
    /// An unknown player changes nothing.
    void updateAndSort(std::string_view playerId, int score);
    /// The own player's rank.
    [[nodiscard]] std::optional<int> findPlayerRank() const;

private:
    std::vector<Row> rows_;
};

} // namespace Models
