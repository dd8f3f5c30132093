#pragma once

#include "Managers/NetworkManager.h"

namespace Managers {

/// Fetches the daily tasks and claims their rewards. The player waits for both, and a refusal shows an alert.
class AchievementManager {
public:
    AchievementManager(Engine::Runtime& runtime, NetworkManager& network, Models::PlayerModel& mainPlayer)
        : runtime_(runtime), network_(network), mainPlayer_(mainPlayer), scope_(runtime) {}

    void getDailyTasks(const Engine::Scope& owner, NetworkManager::OnSuccess<Requests::AchievementGetAll> onSuccess);
    /// The player gets the reward even if the owner has gone by then; only the callback ends with it.
    void claimTaskReward(const Engine::Scope& owner, std::string taskId, std::function<void()> onSuccess);
    /// Tells the tasks' badge how many rewards are still to be claimed.
    void reportUnclaimedTasks();

private:
    void credit(const Replies::AchievementClaim& reply);

    Engine::Runtime& runtime_;
    NetworkManager& network_;
    Models::PlayerModel& mainPlayer_;
    Engine::Scope scope_;
};

} // namespace Managers
