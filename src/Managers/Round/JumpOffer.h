#pragma once

#include "Managers/Round/State.h"

namespace Managers::Round {

class ScoreKeeper;

/// Sells the jump: a word that is not linked to the player's earlier ones counts, for gold.
class JumpOffer {
public:
    JumpOffer(State& round, const ScoreKeeper& scores) : round_(round), scores_(scores), replies_(round.runtime) {}

    void begin();

private:
    struct Offer {
        Models::WordModel word;
        std::function<void()> onSuccess;
        std::function<void()> onFail;
    };

    void show(const EventData::Offer_Jump& event);
    void buy(const Offer& offer);
    void refuse(const Offer& offer);

    State& round_;
    const ScoreKeeper& scores_;
    Engine::Scope replies_; ///< Outlasts the round: the gold is spent even if the reply comes too late for the word.
};

} // namespace Managers::Round
