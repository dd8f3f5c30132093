#pragma once

#include "server/Call.h"

/// The two rankings, and the two weekly lotteries that hang on them. No prize is ever drawn.
namespace Server::Standings {

inline constexpr int scoreLottery = 1;
inline constexpr int rankLottery = 2;

void overallRanking(Call& call);
void lotteryRanking(Call& call);
void lotteryStatus(Call& call);

} // namespace Server::Standings
