/*
 * Follows each player's daily tasks from progress to reward. A finished round raises the values
 * kept in the account, listing shows them, and claiming turns a completed task into gold and xp
 * once. An account's progress and the task's definition share one index, so the two arrays must
 * keep the same order; clients see that index plus one as the id.
 */
#include "server/Tasks.h"

#include "server/Messages.h"

namespace Server::Tasks {

namespace {

using Constants::Achievement_Status;
using Constants::Achievement_Type;

/// A client shows each notice as a banner for about three seconds.
constexpr Duration noticeSpacing{3500};

bool isDone(const Account& account, std::size_t index) {
    return account.tasks[index].value >= dailyTasks[index].target;
}

Thrift::AchievementModel taskRecord(const World& world, const Account& account, std::size_t index) {
    const Task& task = dailyTasks[index];
    const TaskProgress& progress = account.tasks[index];
    Thrift::AchievementModel record;
    record.__set_id(static_cast<std::int64_t>(index) + 1);
    record.__set_type(static_cast<int>(Achievement_Type::Daily));
    record.__set_description(task.description);
    record.__set_gold_reward(task.gold);
    record.__set_xp_reward(task.xp);
    // The status tells claimed from unclaimed only. That a task is complete shows in value_status
    // having reached value_limit.
    record.__set_status(
        static_cast<int>(progress.isClaimed ? Achievement_Status::Claimed : Achievement_Status::Unclaimed));
    record.__set_value_limit(task.target);
    record.__set_value_status(progress.value);
    record.__set_time_limit(toWire(world.accounts.endOfDay()));
    return record;
}

} // namespace

// Counts the tasks whose reward is waiting: complete, but not yet claimed.
int unclaimed(const Account& account) {
    int count = 0;
    for (std::size_t index = 0; index < dailyTasks.size(); ++index)
        if (isDone(account, index) && !account.tasks[index].isClaimed)
            ++count;
    return count;
}

void countRound(World& world, const Seat& seat) {
    const Account& account = world.account(seat.player);
    Duration delay = noticeSpacing; // A banner would hide the player's place on the result.
    for (std::size_t index = 0; index < dailyTasks.size(); ++index) {
        const Task& task = dailyTasks[index];
        const int progress = task.progressIn(seat);
        // A task that gains nothing or is already complete gets no notice and takes up no delay.
        if (progress == 0 || isDone(account, index))
            continue;
        // The change must reach the very object that account refers to, since taskRecord reads the
        // new value through it below.
        int& value = world.accounts.change(account.id).tasks[index].value;
        // Capped at the target: 13 of 15 words plus 6 more gives 15, not 19.
        value = std::min(task.target, value + progress);

        Thrift::NetworkEvent notice = notification(Constants::In_Game_Notification_Type::Task, task.description);
        notice.notificationData.__set_achievement(taskRecord(world, account, index));
        world.relay.notify(account.id, {.event = notice, .delay = delay});
        // Three tasks moved by one round are announced after 3.5, 7 and 10.5 seconds.
        delay += noticeSpacing;
    }
}

void list(Call& call) {
    Thrift::AchievementGetAllData result = call.request.achievementGetAllData;
    result.__set_achievements({});
    // Another type of achievement gets an empty list, not a refusal.
    if (result.achievement_type == static_cast<int>(Achievement_Type::Daily))
        for (std::size_t index = 0; index < dailyTasks.size(); ++index)
            result.achievements.push_back(taskRecord(call.world, call.player(), index));
    call.reply.__set_achievementGetAllData(result);
}

void claim(Call& call) {
    const Account& asker = call.player();
    // Id 1 becomes index 0. Id 0 wraps round to the largest std::size_t, so the one comparison
    // below turns away ids that are too low as well as too high. It has to come before the index
    // is used.
    const std::size_t index = static_cast<std::size_t>(call.request.achievementClaimData.achievement_id) - 1;
    refuseUnless(index < dailyTasks.size(), "این ماموریت پیدا نشد.");
    refuseUnless(isDone(asker, index), "این ماموریت هنوز تمام نشده.");
    refuseUnless(!asker.tasks[index].isClaimed, "جایزه\u200Cی این ماموریت رو قبلا گرفتی.");
    // The account is taken for changing only after all three checks, so a refused claim leaves it
    // as it was.
    Account& account = call.playerToChange();
    account.tasks[index].isClaimed = true;
    account.gold += dailyTasks[index].gold;
    account.xp += dailyTasks[index].xp;

    Thrift::AchievementClaimData result;
    // Both records are built after the reward is booked, so the client gets the new balance.
    result.__set_achievement(taskRecord(call.world, account, index));
    result.__set_player(ownRecord(call.world, account));
    call.reply.__set_achievementClaimData(result);
}

} // namespace Server::Tasks
