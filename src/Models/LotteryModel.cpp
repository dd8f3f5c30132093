/*
 * Turns a lottery record into a model, keeping absent limits absent and splitting the fractional
 * chance into whole chances and a percentage.
 */
#include "Models/LotteryModel.h"

#include "Models/Amount.h"

#include <cmath>

namespace Models {
namespace {

std::optional<int> amountIfGiven(std::optional<int> value) {
    return value ? std::optional(toAmount(value)) : std::nullopt;
}

std::int64_t inHundredths(double chance) {
    // 2.3 travels as 2.2999..., and must not lose a hundredth by that.
    constexpr double tolerance = 1e-6;
    // NaN would pass through the clamp, and converting it to an integer is undefined. Infinity
    // counts as 0 too, not as the maximum.
    if (!std::isfinite(chance))
        return 0;
    return static_cast<std::int64_t>(std::clamp<double>(chance, 0, maximumAmount) * 100 + tolerance);
}

} // namespace

LotteryModel::LotteryModel(const Wire::LotteryModel& record)
    : id(record.id), name(record.name.value_or("")), endAt(record.end_at), minScore(amountIfGiven(record.min_score)),
      minRank(amountIfGiven(record.min_rank)), locationDescription(record.location_description),
      remainingScoreUntilNextChance(amountIfGiven(record.remaining_score_until_next_chance)), prize(record.prize) {
    // A chance of 2.3 gives 230 hundredths: 2 whole chances and 30 per cent of the next.
    const std::int64_t hundredths = inHundredths(record.current_chance.value_or(0));
    currentChance = static_cast<int>(hundredths / 100);
    chanceProgression = static_cast<int>(hundredths % 100);
}

} // namespace Models
