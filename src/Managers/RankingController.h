#pragma once

#include "Managers/NetworkManager.h"

namespace Managers {

/// Fetches the two rankings. The player waits, and a refusal shows an alert.
class RankingController {
public:
    using OnRanking = std::function<void(const Replies::Ranking&)>;

    explicit RankingController(NetworkManager& network) : network_(network) {}

    void fetchLottoryRankings(const Engine::Scope& owner, OnRanking onSuccess);
    void fetchTotalRankings(const Engine::Scope& owner, OnRanking onSuccess);

private:
    NetworkManager& network_;
};

} // namespace Managers
