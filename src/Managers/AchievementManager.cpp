/*
 * Requests the daily tasks, claims their rewards and keeps the shared player model in step with
 * the claims. The reply to a claim goes through credit, which changes the model first and
 * dispatches the gold and the unclaimed count afterwards, so both events carry the new values.
 */
#include "Managers/AchievementManager.h"

#include "Data/Definitions/EventData.h"
#include "Engine/Core/Runtime.h"
#include "Models/Amount.h"
#include "Models/PlayerModel.h"

namespace Managers {

void AchievementManager::getDailyTasks(const Engine::Scope& owner,
                                       NetworkManager::OnSuccess<Requests::AchievementGetAll> onSuccess) {
    network_.requestOnce(owner, Requests::AchievementGetAll{Constants::Achievement_Type::Daily}, std::move(onSuccess),
                         network_.failureAlert(false));
}

void AchievementManager::claimTaskReward(const Engine::Scope& owner, std::string taskId,
                                         std::function<void()> onSuccess) {
    // The request runs under the manager's own scope_, and guard ties just the callback to the
    // owner. That is why credit still runs when the owner has gone.
    network_.requestOnce(scope_, Requests::AchievementClaim{std::move(taskId)},
                         [this, done = owner.guard(std::move(onSuccess))](const Replies::AchievementClaim& reply) {
                             credit(reply);
                             done();
                         });
}

void AchievementManager::reportUnclaimedTasks() {
    runtime_.dispatch(EventData::Update_unclaimed_Tasks_Badge{mainPlayer_.unclaimedAchievements.value_or(0)});
}

void AchievementManager::credit(const Replies::AchievementClaim& reply) {
    if (reply.player) {
        // A field that the reply leaves out keeps its present value.
        mainPlayer_.gold = Models::toAmount(reply.player->gold.value_or(mainPlayer_.gold));
        mainPlayer_.xp = Models::toAmount(reply.player->xp.value_or(mainPlayer_.xp));
        mainPlayer_.level = Models::toAmount(reply.player->level.value_or(mainPlayer_.level));
    }
    // The count stops at zero: 3 becomes 2, while 0 or an unset count stays as it is.
    if (const int unclaimed = mainPlayer_.unclaimedAchievements.value_or(0); unclaimed > 0)
        mainPlayer_.unclaimedAchievements = unclaimed - 1;
    runtime_.dispatch(EventData::Update_Gold{mainPlayer_.gold});
    // The overlay reports this when its key closes it, but an alert may take its place first.
    reportUnclaimedTasks();
}

} // namespace Managers
