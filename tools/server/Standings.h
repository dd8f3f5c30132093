#pragma once

#include "server/Call.h"

/// The two rankings, and the two weekly lotteries that hang on them. No prize is ever drawn.
namespace Server::Standings {

inline constexpr int Score_Lottery = 1;
inline constexpr int Rank_Lottery = 2;

void overallRanking(Call& call);
void lotteryRanking(Call& call);
void lotteryStatus(Call& call);

} // namespace Server::Standings
