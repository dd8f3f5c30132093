#include "Managers/Round/ScoreKeeper.h"

#include "Managers/NetworkManager.h"

#include <algorithm>

namespace Managers::Round {

void ScoreKeeper::begin() {
    scored_.clear();
    round_.scope.listen([this](const EventData::Correct_Word_Touched& event) {
        if (!event.isUnlinked)
            handleCorrectWordTouched(event);
    });
}

void ScoreKeeper::onNewWord(const Replies::GameNewWord& push) {
    const Models::JoinedPlayers& players = round_.game->joinedPlayers;
    if (const auto owner = players.find(push.word.ownerId.value_or("")); owner != players.end())
        round_.runtime.dispatch(
            EventData::New_Word_Received{push.word, owner->second.colorCode, push.playerLatestScore});
}

void ScoreKeeper::handleCorrectWordTouched(const EventData::Correct_Word_Touched& event) {
    const std::string owner = event.word.ownerId.value_or("");
    if (event.isReceived) {
        if (event.playerLatestScore)
            round_.game->updateOpponentsScore(owner, *event.playerLatestScore);
        return updateRank(owner);
    }

    if (!scored_.insert(pathOf(event.word)).second)
        return;
    round_.game->updateMainPlayerScore(owner, event.word.score);
    updateRank(owner);
    if (round_.isTutorial)
        round_.runtime.dispatch(EventData::Tutorial_New_Word{});
    else
        round_.network.send(Requests::GameNewWord{.word = event.word, .gameId = round_.game->id});
}

void ScoreKeeper::updateRank(const std::string& playerId) {
    const auto player = round_.game->joinedPlayers.find(playerId);
    if (player == round_.game->joinedPlayers.end())
        return;
    Models::InGameRankModel& table = *round_.rankModel;
    table.updateAndSort(playerId, player->second.score);
    const auto row = std::ranges::find(table.rows(), playerId, &Models::InGameRankModel::Row::playerId);
    player->second.rank = static_cast<int>(row - table.rows().begin()) + 1;
    round_.runtime.dispatch(EventData::Update_Rank{table, playerId});
}

} // namespace Managers::Round
