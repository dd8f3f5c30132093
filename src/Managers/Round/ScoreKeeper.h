#pragma once

#include "Libs/RelayboxLibrary.h"
#include "Managers/Round/State.h"

#include <map>
#include <set>

namespace Managers::Round {

class FreeHints;

/// Scores and ranks every accepted word, and tells the server of the player's own.
class ScoreKeeper {
public:
    using Written = Libs::RelayboxLibrary::Written;

    ScoreKeeper(State& round, FreeHints& freeHints) : round_(round), freeHints_(freeHints) {}

    void begin();
    /// Has the input manager give a pushed word its cells, if its owner is in the round, and counts it.
    void onNewWord(const Replies::GameNewWord& push);
    [[nodiscard]] bool hasScored(const Models::WordModel& word) const { return scored_.contains(pathOf(word)); }

    /// Makes good what a lost connection has swallowed, in either direction, by the server's record of the players.
    /// The question is where the request for that record was written, when that is known.
    void reconcile(const std::vector<Wire::PlayerModel>& records, const std::optional<Written>& question);

private:
    struct SentWord {
        Models::WordModel word;
        std::optional<Written> written; ///< Not while it waits for a connection.
        bool isGivenUp = false;         ///< It was never wholly written, so the server cannot have it.
    };

    void send(const Models::WordModel& word);
    void takeMissedWords(const Models::InGamePlayerModel& opponent);
    void resendLostWords(const Models::InGamePlayerModel& onServer, const std::optional<Written>& question);
    void handleCorrectWordTouched(const EventData::Correct_Word_Touched& event);
    void score(const EventData::Correct_Word_Touched& event);
    void updateRank(const std::string& playerId);

    State& round_;
    FreeHints& freeHints_; ///< Told of every word, since one may take a hinted cell.
    /// A word can reach the player twice: say, as a hint while it is selected.
    std::set<std::vector<int>> scored_;
    std::map<int, SentWord> unconfirmed_; ///< By the order in which they were sent.
    int sends_ = 0;
};

} // namespace Managers::Round
