/*
 * Turns the server's result into new player totals and one Game_Finished event with the rank table
 * and two sorted word lists. The totals are written before the event goes out, so its listeners
 * already find the new values in the player model.
 */
#include "Managers/Round/Result.h"

#include "Data/Definitions/RoundEventData.h"
#include "Engine/Core/Runtime.h"
#include "Libs/FlurryLibrary.h"
#include "Models/Amount.h"
#include "Models/GameModel.h"
#include "Models/InGameRankModel.h"
#include "Models/PlayerModel.h"

namespace Managers::Round {
namespace {

using Models::toAmount;
using Word = EventData::Game_Finished::Word;

constexpr int resultRows = 5;

// A missing list gives an empty one. The sort runs from high to low and is stable, so equal scores
// keep the server's order: A 12, B 30, C 12 becomes B, A, C.
std::vector<Word> byScore(const std::optional<std::vector<Wire::WordModel>>& records) {
    std::vector<Word> words;
    if (records) {
        for (const Wire::WordModel& record : *records)
            words.push_back({.text = record.data.value_or(""), .score = toAmount(record.score)});
    }
    std::ranges::stable_sort(words, std::greater{}, &Word::score);
    return words;
}

void reward(Models::PlayerModel& player, const Replies::GameResult& result) {
    // The old values must be saved before the lines below overwrite them. A result without
    // earnings, like the one resultFrom builds in ResultWatch.cpp, falls back to the present
    // values.
    player.oldXP = player.xp;
    player.oldLevel = player.level;
    player.xp = toAmount(result.playerXp.value_or(player.xp));
    player.level = toAmount(result.playerLevel.value_or(player.level));
    player.gold = toAmount(result.playerGold.value_or(player.gold));
    if (result.playerRank)
        player.rank = result.playerRank;
}

} // namespace

void announceResult(const Needs& needs, const Replies::GameResult& result) {
    needs.analytics.logEvent("Game Ended");
    reward(needs.mainPlayer, result);

    Models::InGameRankModel table(Models::GameModel::setupJoinedPlayers(result.players, needs.mainPlayer.id));
    table.fillUpTo(resultRows);
    needs.runtime.dispatch(EventData::Game_Finished{.playerRankNumber = table.findPlayerRank(),
                                                    .playersRankingData = table,
                                                    .playerWordsRankingData = byScore(result.playerSelectedWords),
                                                    .allWordsRankingData = byScore(result.allSelectedWords)});
}

} // namespace Managers::Round
