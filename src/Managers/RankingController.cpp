/*
 * Sends each ranking request so that a second copy of its reply is ignored, with a failure alert
 * that is given false for mustSetWidth.
 */
#include "Managers/RankingController.h"

namespace Managers {

void RankingController::fetchLottoryRankings(const Engine::Scope& owner, OnRanking onSuccess) {
    network_.requestOnce(owner, Requests::RankingLottery{}, std::move(onSuccess), network_.failureAlert(false));
}

void RankingController::fetchTotalRankings(const Engine::Scope& owner, OnRanking onSuccess) {
    network_.requestOnce(owner, Requests::RankingLocal{}, std::move(onSuccess), network_.failureAlert(false));
}

} // namespace Managers
