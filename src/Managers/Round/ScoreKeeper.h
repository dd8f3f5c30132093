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

private:
    void handleCorrectWordTouched(const EventData::Correct_Word_Touched& event);
    void updateRank(const std::string& playerId);

    State& round_;
    /// A word can reach the player twice: say, as a hint while it is selected.
    std::set<std::vector<int>> scored_;
};

} // namespace Managers::Round
