/*
 * Turns a task record from the server into a model with limited amounts, in which an unknown type
 * counts as Daily and an unknown status as Unclaimed.
 */
#include "Models/AchievementModel.h"

#include "Models/Amount.h"

namespace Models {

using Constants::Achievement_Status;
using Constants::Achievement_Type;

// The last two fields are worked out from earlier ones, so the order of declaration matters. A
// target of 0 counts as completed, which also keeps the division from meeting a zero. 2 of 3 gives
// 66, rounded down.
AchievementModel::AchievementModel(const Wire::AchievementModel& record)
    : id(record.id.value_or("")),
      type(record.type == static_cast<int>(Achievement_Type::General) ? Achievement_Type::General
                                                                      : Achievement_Type::Daily),
      desc(record.description.value_or("")), goldReward(toAmount(record.gold_reward)),
      xpReward(toAmount(record.xp_reward)), targetValue(toAmount(record.value_limit)),
      currentValue(toAmount(record.value_status)), timeLimit(record.time_limit),
      status(record.status == static_cast<int>(Achievement_Status::Claimed) ? Achievement_Status::Claimed
                                                                            : Achievement_Status::Unclaimed),
      isCompleted(currentValue >= targetValue),
      progressionPercentage(isCompleted ? 100 : static_cast<int>(std::int64_t{100} * currentValue / targetValue)) {}

} // namespace Models
