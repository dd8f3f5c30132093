/*
 * Forwards both kinds of lottery status request to the network manager; they differ in the call
 * used and in how a refusal is met.
 */
#include "Managers/LotteryManager.h"

namespace Managers {

void LotteryManager::getLotteriesData(const Engine::Scope& owner, OnStatus onSuccess) {
    network_.request(owner, Requests::LotteryStatus{}, std::move(onSuccess));
}

void LotteryManager::getLotteriesData(const Engine::Scope& owner, int lotteryId, OnStatus onSuccess) {
    network_.send(owner, Requests::LotteryStatus{lotteryId}, std::move(onSuccess), [](const Replies::Error&) {});
}

} // namespace Managers
