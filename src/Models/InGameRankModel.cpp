/*
 * Keeps the rank table in a vector whose order is the ranking. A rebuild and a change of one score
 * both end in a sort, so a rank can be read from a row's position.
 */
#include "Models/InGameRankModel.h"

#include "Models/Amount.h"

#include <functional>

namespace Models {

void InGameRankModel::updateRankModel(const JoinedPlayers& joinedPlayers) {
    // Both values must be read before the rows are cleared. Three players and two placeholders
    // give 5, so a fourth player leaves one placeholder after the rebuild.
    const bool wasFilledUp = !rows_.empty() && rows_.back().isPlaceholder();
    const int rowCount = wasFilledUp ? static_cast<int>(rows_.size()) : 0;

    // The players come ordered by id, so they are put in seat order first, and the stable sort
    // keeps equal scores that way. A multimap also keeps players who share an index.
    std::multimap<int, const InGamePlayerModel*> bySeat;
    for (const auto& [id, player] : joinedPlayers)
        bySeat.emplace(player.index, &player);

    rows_.clear();
    for (const auto& [seat, player] : bySeat) {
        setPlayerProperties({.playerId = player->id,
                             .playerName = player->name,
                             .playerScore = player->score,
                             .playerColor = player->colorCode,
                             .playerAddedGold = player->addedGold,
                             .isMe = player->isMe});
    }
    sortRankTable();
    fillUpTo(rowCount);
}

void InGameRankModel::fillUpTo(int rowCount) {
    for (int position = static_cast<int>(rows_.size()) + 1; position <= rowCount; ++position)
        setPlayerProperties({.playerName = "-", .playerColor = position});
}

void InGameRankModel::sortRankTable() {
    std::ranges::stable_sort(rows_, std::greater{}, &Row::playerScore);
}

void InGameRankModel::updateAndSort(std::string_view playerId, int score) {
    const auto row = std::ranges::find(rows_, playerId, &Row::playerId);
    // An empty playerId would match the first placeholder, which must not gain a score and rise
    // above players.
    if (row == rows_.end() || row->isPlaceholder())
        return;
    row->playerScore = toAmount(score);
    sortRankTable();
}

std::optional<int> InGameRankModel::findPlayerRank() const {
    const auto row = std::ranges::find_if(rows_, &Row::isMe);
    if (row == rows_.end())
        return std::nullopt;
    return static_cast<int>(row - rows_.begin()) + 1;
}

} // namespace Models
