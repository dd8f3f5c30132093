#pragma once

#include "Managers/Round/State.h"

namespace Managers::Round {

/// Passes on the server's offers to sell the player a word, and plays the one that is accepted.
class SpecialHints {
public:
    explicit SpecialHints(State& round) : round_(round), offer_(round.runtime) {}

    /// An offer, or the gold that is left after one.
    void onMessage(const Replies::GameSpecialHint& message);
    void withdraw();

private:
    void show(const Models::WordModel& word, int cost);
    void accept(const Models::WordModel& word, int cost);

    State& round_;
    Engine::Scope offer_; ///< The server knows only its last offer, so only that one can be accepted.
};

} // namespace Managers::Round
