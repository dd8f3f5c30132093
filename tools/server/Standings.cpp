/*
 * Answers three requests about scores: two rankings, which share one walk over the sorted accounts
 * and differ in the score field they pass to it, and the asking player's standing in the weekly
 * lotteries. Accounts are only read here; results go into the call's reply. The lotteries draw on
 * the same weekly score as the second ranking.
 */
#include "server/Standings.h"

#include "server/Messages.h"

namespace Server::Standings {

namespace {

constexpr int topPlayers = 5;
constexpr int nearReach = 10;

struct Lottery {
    int id; ///< Also the prize's, for which the client shows a telephone (1) or a laptop (2).
    const char* name;
    const char* prize;
    int scorePerChance;
    int minimumScore; ///< 0 where there is no such condition.
    int rankToBeat;   ///< Likewise.
};

constexpr std::array<Lottery, 2> lotteries{{
    {.id = scoreLottery, .name = "جایزه\u200Cی هفته", .prize = "گوشی", .scorePerChance = 500, .minimumScore = 500},
    {.id = rankLottery, .name = "جام برترین\u200Cها", .prize = "لپ\u200Cتاپ", .scorePerChance = 1000, .rankToBeat = 5},
}};

// The member pointer chooses the score to sort by and to show. The player's own row is found by
// its rank and not by its id, so rankOf must number accounts just as this loop does.
void rankBy(Call& call, int Account::*score) {
    const int ownRank = call.world.accounts.rankOf(call.player(), score);
    Thrift::RankingData ranking;
    // Setting empty lists marks the fields as present; push_back alone would not.
    ranking.__set_top_players({});
    ranking.__set_near_players({});
    int rank = 0;
    for (const Account* account : call.world.accounts.rankedBy(score)) {
        Thrift::PlayerModel player = publicRecord(*account);
        player.__set_rank(++rank);
        player.__set_score(account->*score);
        if (rank == ownRank)
            ranking.__set_player(player);
        if (rank <= topPlayers)
            ranking.top_players.push_back(player);
        // Own rank 3 gives ranks 1 to 13, own rank 20 gives 10 to 30. The player's own row is
        // among them, and a row may be in both lists.
        if (std::abs(rank - ownRank) <= nearReach)
            ranking.near_players.push_back(player);
    }
    call.reply.__set_rankingData(ranking);
}

Thrift::LotteryModel lotteryRecord(const World& world, const Lottery& lottery, const Account& account) {
    // The comparison is strict: with a rankToBeat of 5, ranks 1 to 4 may enter.
    const bool mayEnter =
        lottery.rankToBeat == 0 || world.accounts.rankOf(account, &Account::weekScore) < lottery.rankToBeat;
    // Whoever may not enter keeps just the remainder, hence less than one chance: 2300 points at
    // 1000 a chance show 0.3 instead of 2.3.
    const int score = mayEnter ? account.weekScore : account.weekScore % lottery.scorePerChance;

    Thrift::LotteryPrizeModel prize;
    prize.__set_id(lottery.id);
    prize.__set_name(lottery.prize);

    Thrift::LotteryModel record;
    record.__set_id(lottery.id);
    record.__set_name(lottery.name);
    record.__set_prize(prize);
    record.__set_end_at(toWire(world.accounts.endOfWeek()));
    record.__set_location_description("قرعه\u200Cکشی آزمایشی است و جایزه ندارد");
    record.__set_current_chance(static_cast<double>(score) / lottery.scorePerChance);
    // Runs from scorePerChance down to 1, never 0: at exactly 1000 of 1000 the next chance is a
    // full 1000 away.
    record.__set_remaining_score_until_next_chance(lottery.scorePerChance - score % lottery.scorePerChance);
    if (lottery.minimumScore > 0)
        record.__set_min_score(lottery.minimumScore);
    if (lottery.rankToBeat > 0)
        record.__set_min_rank(lottery.rankToBeat);
    return record;
}

} // namespace

void overallRanking(Call& call) {
    rankBy(call, &Account::totalScore);
}

void lotteryRanking(Call& call) {
    rankBy(call, &Account::weekScore);
}

void lotteryStatus(Call& call) {
    // Starts from the request's data, so a lottery_id that was asked for goes back with the
    // answer. Without one, every lottery is listed.
    Thrift::LotteryStatusData status = call.request.lotteryStatusData;
    status.__set_lotteries({});
    for (const Lottery& lottery : lotteries)
        if (!status.__isset.lottery_id || status.lottery_id == lottery.id)
            status.lotteries.push_back(lotteryRecord(call.world, lottery, call.player()));
    refuseUnless(!status.lotteries.empty(), "این قرعه\u200Cکشی پیدا نشد.");
    call.reply.__set_lotteryStatusData(status);
}

} // namespace Server::Standings
