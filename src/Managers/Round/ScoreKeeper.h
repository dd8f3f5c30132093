#pragma once

#include "Managers/Round/State.h"

#include <set>

namespace Managers::Round {

/// Scores and ranks every accepted word, and tells the server of the player's own.
class ScoreKeeper {
public:
    explicit ScoreKeeper(State& round) : round_(round) {}

    void begin();
    /// Hands a pushed word to the input manager, if its owner is in the round.
    void onNewWord(const Replies::GameNewWord& push);
    [[nodiscard]] bool hasScored(const Models::WordModel& word) const { return scored_.contains(pathOf(word)); }

    void onConnectionRestored() { ++connection_; }
    /// Makes good what a lost connection has swallowed, in either direction, by the server's record of the players.
    void reconcile(const std::vector<Wire::PlayerModel>& records);

private:
    struct SentWord {
        Models::WordModel word;
        int connection; ///< The one on which it goes out.
    };

    void send(const Models::WordModel& word);
    void takeMissedWords(const Models::InGamePlayerModel& opponent);
    void resendLostWords(const Models::InGamePlayerModel& onServer);
    void handleCorrectWordTouched(const EventData::Correct_Word_Touched& event);
    void updateRank(const std::string& playerId);

    State& round_;
    /// A word can reach the player twice: say, as a hint while it is selected.
    std::set<std::vector<int>> scored_;
    std::vector<SentWord> unconfirmed_;
    int connection_ = 0; ///< Counts the reconnections.
};

} // namespace Managers::Round
