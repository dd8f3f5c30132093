#include "Managers/Round/ScoreKeeper.h"

#include "Managers/NetworkManager.h"
#include "Managers/Round/FreeHints.h"

#include <algorithm>
#include <utility>

namespace Managers::Round {

void ScoreKeeper::begin() {
    scored_.clear();
    unconfirmed_.clear();
    // A word has no reply and no callback of its own. Without this, its refusal would go unheard.
    if (!round_.isTutorial)
        round_.network.setFailureCallback(round_.scope, round_.network.failureAlert());
    round_.scope.listen([this](const EventData::Correct_Word_Touched& event) { handleCorrectWordTouched(event); });
}

void ScoreKeeper::onNewWord(const Replies::GameNewWord& push) {
    const Models::JoinedPlayers& players = round_.game->joinedPlayers;
    const auto owner = players.find(push.word.ownerId.value_or(""));
    if (owner == players.end())
        return;
    const std::optional<Models::WordModel> word = round_.input.onNewWordReceived(push.word, owner->second.colorCode);
    if (!word)
        return;
    // The server's total, which holds words that this client may have missed.
    if (push.playerLatestScore)
        round_.game->updateOpponentsScore(owner->first, *push.playerLatestScore);
    updateRank(owner->first);
    freeHints_.onWord(*word);
}

void ScoreKeeper::handleCorrectWordTouched(const EventData::Correct_Word_Touched& event) {
    score(event);
    freeHints_.onWord(event.word);
}

void ScoreKeeper::score(const EventData::Correct_Word_Touched& event) {
    if (!scored_.insert(pathOf(event.word)).second)
        return;
    const std::string owner = event.word.ownerId.value_or("");
    round_.game->updateMainPlayerScore(owner, event.word.score);
    updateRank(owner);
    if (event.isTutorial)
        round_.runtime.dispatch(EventData::Tutorial_New_Word{});
    else
        send(event.word);
}

void ScoreKeeper::send(const Models::WordModel& word) {
    const int number = sends_++;
    unconfirmed_[number] = {.word = word};
    const auto onWritten = [this, number](const std::optional<Written>& written) {
        if (const auto sent = unconfirmed_.find(number); sent != unconfirmed_.end()) {
            sent->second.written = written;
            sent->second.isGivenUp = !written;
        }
    };
    round_.network.send(Requests::GameNewWord{.word = word, .gameId = round_.game->id}, round_.scope.guard(onWritten));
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

void ScoreKeeper::reconcile(const std::vector<Wire::PlayerModel>& records, const std::optional<Written>& question) {
    const Models::JoinedPlayers players = Models::GameModel::setupJoinedPlayers(records, round_.mainPlayer.id);
    for (const Wire::PlayerModel& record : records) {
        const auto player = players.find(record.id.value_or(""));
        if (!record.score || player == players.end() || !round_.game->joinedPlayers.contains(player->first))
            continue;
        if (player->second.isMe)
            resendLostWords(player->second, question);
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

/// A word must never count twice. So it goes again only if the server provably lacks it, and both the score and the
/// letters that the server holds show that it did not arrive. The server lacks a word that was never wholly written,
/// and one that this record leaves out although its question was written after the word, on a later connection. A word
/// that is held, or was written after the question, is not judged by this record.
void ScoreKeeper::resendLostWords(const Models::InGamePlayerModel& onServer, const std::optional<Written>& question) {
    const bool isBehind = onServer.score < round_.game->joinedPlayers.at(onServer.id).score;
    const auto isLacking = [&onServer](const Models::CellModel& cell) {
        if (!onServer.selectedLetters)
            return onServer.score == 0;
        return std::ranges::count(*onServer.selectedLetters, cell.id, &Models::InGamePlayerModel::SelectedLetter::id) ==
               0;
    };
    const auto isJudged = [&question](const SentWord& sent) {
        return sent.isGivenUp || (sent.written && question && sent.written->ordinal < question->ordinal);
    };
    const auto hadAChance = [&question](const SentWord& sent) {
        return sent.isGivenUp || question->connection > sent.written->connection;
    };
    std::vector<Models::WordModel> lost;
    std::erase_if(unconfirmed_, [&](const auto& entry) {
        const SentWord& sent = entry.second;
        if (!isJudged(sent))
            return false;
        if (hadAChance(sent) && isBehind && std::ranges::any_of(sent.word.cellModelSet, isLacking))
            lost.push_back(sent.word);
        return true;
    });
    for (const Models::WordModel& word : lost)
        send(word);
}

} // namespace Managers::Round
