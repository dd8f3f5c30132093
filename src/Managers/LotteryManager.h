#pragma once

#include "Managers/NetworkManager.h"

namespace Managers {

/// Asks how the lotteries stand. Every reply goes to whoever asked last.
class LotteryManager {
public:
    using OnStatus = NetworkManager::OnSuccess<Requests::LotteryStatus>;

    explicit LotteryManager(NetworkManager& network) : network_(network) {}

    /// All of them. The player waits, and a refusal shows the usual alert.
    void getLotteriesData(const Engine::Scope& owner, OnStatus onSuccess);
    /// One, which the reply lists first. This runs in the background, and a refusal is ignored.
    void getLotteriesData(const Engine::Scope& owner, int lotteryId, OnStatus onSuccess);

private:
    NetworkManager& network_;
};

} // namespace Managers
