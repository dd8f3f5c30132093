#pragma once

#include "Managers/Round/State.h"

namespace Managers::Round {
class FreeHints;
}

namespace Managers {

/// Sells the round's two boosters: doubled scores for a while, and a word that counts as found.
class BoosterManager {
public:
    BoosterManager(Round::State& round, Round::FreeHints& freeHints)
        : round_(round), freeHints_(freeHints), replies_(round.runtime) {}

    /// The id of the cell in the middle of the rectangle around these, of which there is at least one.
    static int findMiddleCellOfHint(const std::vector<Models::CellModel>& cells, int rowLength);

    void addEventListenerForRelaeasingHintCells();
    /// With a tutorial callback the score boost is granted at once, and the server is not asked.
    void requestBoost(int boosterId, const std::function<void()>& tutorialCallback);
    /// Goes on with a score boost that the server lists as running.
    void resumeScoreBoost(const std::vector<Replies::Booster>& boosters);
    void cancelBoostersAndTimers();

private:
    void requestBoostScore(const Models::BoostModel& booster, const std::function<void()>& tutorialCallback);
    void requestBoostHint(const Models::BoostModel& booster);
    template <class Request>
    void buy(int boosterId, Request request, void (BoosterManager::*deliver)(const typename Request::Reply&));
    void deliverScoreBoost(const Replies::GameBoostScore& reply);
    void deliverHint(const Replies::GameBoostHint& reply);
    void sendSuitableEventsForBoostScore(Engine::Duration duration);
    void endScoreBoost();
    [[nodiscard]] bool isAwaited(int boosterId) const;
    void giveUpOn(int boosterId);
    void setButtonEnabled(int boosterId, bool isEnabled);
    int updateCost(int boosterId, std::optional<int> cost);
    [[nodiscard]] Models::BoostModel* find(int boosterId) const;

    Round::State& round_;
    Round::FreeHints& freeHints_;
    Engine::Handle scoreBoostTimer_;
    /// By booster id, the round of a request that has had no answer, from the press on.
    std::map<int, Engine::Lifetime> awaited_;
    std::vector<int> hintCellIds_;
    Engine::Scope replies_; ///< Outlasts the round: the gold is spent even if the reply comes too late for the boost.
};

} // namespace Managers
