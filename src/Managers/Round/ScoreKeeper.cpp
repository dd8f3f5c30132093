#include "Managers/Round/ScoreKeeper.h"

#include "Managers/NetworkManager.h"

#include <algorithm>
#include <utility>

namespace Managers::Round {

void ScoreKeeper::begin() {
    scored_.clear();
    unconfirmed_.clear();
    // A word has no reply and no callback of its own. Without this, its refusal would go unheard.
    if (!round_.isTutorial)
        round_.network.setFailureCallback(round_.scope, round_.network.failureAlert());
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
    if (event.isTutorial)
        round_.runtime.dispatch(EventData::Tutorial_New_Word{});
    else
        send(event.word);
}

void ScoreKeeper::send(const Models::WordModel& word) {
    const bool isOut = round_.network.send(Requests::GameNewWord{.word = word, .gameId = round_.game->id});
    unconfirmed_.push_back({word, isOut ? connection_ : connection_ + 1});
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

// After a lost connection

void ScoreKeeper::reconcile(const std::vector<Wire::PlayerModel>& records) {
    const Models::JoinedPlayers players = Models::GameModel::setupJoinedPlayers(records, round_.mainPlayer.id);
    for (const Wire::PlayerModel& record : records) {
        const auto player = players.find(record.id.value_or(""));
        if (!record.score || player == players.end() || !round_.game->joinedPlayers.contains(player->first))
            continue;
        if (player->second.isMe)
            resendLostWords(player->second);
        else
            takeMissedWords(player->second);
    }
}

void ScoreKeeper::takeMissedWords(const Models::InGamePlayerModel& opponent) {
    if (opponent.score <= round_.game->joinedPlayers.at(opponent.id).score)
        return;
    Replies::GameNewWord missed{.word = {.ownerId = opponent.id}, .playerLatestScore = opponent.score};
    if (opponent.selectedLetters) {
        for (const auto& letter : *opponent.selectedLetters) {
            if (const auto cell = round_.cells.find(letter.id); cell != round_.cells.end() && !cell->second.ownerId)
                missed.word.cellModelSet[letter.id] = {.id = letter.id};
        }
    }
    onNewWord(missed);
}

/// A word must never count twice. So it goes again only if its connection is gone, and both the score and the letters
/// that the server holds show that it did not arrive.
void ScoreKeeper::resendLostWords(const Models::InGamePlayerModel& onServer) {
    const bool isBehind = onServer.score < round_.game->joinedPlayers.at(onServer.id).score;
    const auto isLacking = [&onServer](const Models::CellModel& cell) {
        if (!onServer.selectedLetters)
            return onServer.score == 0;
        return std::ranges::count(*onServer.selectedLetters, cell.id, &Models::InGamePlayerModel::SelectedLetter::id) ==
               0;
    };
    for (SentWord& sent : std::exchange(unconfirmed_, {})) {
        if (sent.connection >= connection_)
            unconfirmed_.push_back(std::move(sent));
        else if (isBehind && std::ranges::any_of(sent.word.cellModelSet, isLacking))
            send(sent.word);
    }
}

} // namespace Managers::Round
