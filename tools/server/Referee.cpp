/*
 * Moves a round forward as time passes. advance is meant to be called again and again; it compares
 * world.now with times kept in the round and its seats, and does what is due. While the round
 * runs, play hands out turns until time is up or somebody has enough words, and then calls finish.
 * finish closes the round, pays the players through reward and sends the results.
 */
#include "server/Referee.h"

#include "Data/Definitions/NetworkEventTypesData.h"
#include "server/Matchmaking.h"
#include "server/Messages.h"
#include "server/Play.h"
#include "server/Tasks.h"

#include <algorithm>

namespace Server::Referee {

namespace {

using namespace std::chrono_literals;
using Constants::Game_Status;

constexpr Duration arrivalSpacing = 600ms;
constexpr Duration specialHintSpacing = 50s;
/// Words laid in the last moment are still on their way when the time is up.
constexpr Duration graceForLateWords = 1s;
// Gold for first to fifth place. reward reads it with at(), which throws beyond the end, so the
// table needs an entry for each place that a scoring player can take.
constexpr std::array goldByPlace{60, 40, 25, 15, 10};
constexpr int scorePerXp = 15;

// Scripted players get a random pause before each turn, real ones a fixed 50 s between special
// hints.
Duration pauseBeforeTurn(World& world, const Seat& seat) {
    return world.account(seat.player).isScripted ? Duration(world.draw(9'000, 22'000)) : specialHintSpacing;
}

void takeTurn(World& world, Round& round, Seat& seat) {
    if (!world.account(seat.player).isScripted) {
        if (round.settings.offersSpecialHints)
            Play::offerSpecialHint(world, round, seat);
    } else if (round.settings.opponentsPlay) {
        const WordWish wish{.length = static_cast<std::size_t>(world.draw(3, 4)),
                            .near = world.draw(1, round.board.cellCount())};
        if (const auto word = round.findAnyWord(seat, wish))
            Play::layWord(world, round, seat, *word);
    }
}

// One player with enough words ends the round for all. A setting of 0 turns this rule off.
bool hasEnoughWords(const Round& round) {
    const std::size_t enough = round.settings.roundWords;
    return enough > 0 &&
           std::ranges::any_of(round.seats, [&](const Seat& seat) { return seat.words.size() >= enough; });
}

void play(World& world, Round& round) {
    const Time end = round.start + round.settings.roundLength;
    // A round of 120 s gives its last turns before second 120 but ends at second 121. In between
    // it is still InGame, so late words from clients count.
    if (world.now >= end + graceForLateWords || hasEnoughWords(round))
        return finish(world, round);
    for (Seat& seat : round.seats) {
        if (world.now >= seat.nextTurn && world.now < end) {
            takeTurn(world, round, seat);
            // Counted from now and not from the turn that was due, so a late call leads to one
            // turn and not to several in a row.
            seat.nextTurn = world.now + pauseBeforeTurn(world, seat);
        }
    }
}

/// Pays one player and notes the place and the winnings in their record of the round.
void reward(World& world, const Round& round, const Seat& seat, Thrift::PlayerModel& record) {
    // Counts strictly better scores, so equal scores share a place: 50, 50 and 30 give ranks 1, 1
    // and 3, and 60, 60 and 25 gold.
    const auto ahead = std::ranges::count_if(round.seats, [&](const Seat& other) { return other.score > seat.score; });
    record.__set_rank(static_cast<int>(ahead) + 1);
    record.__set_added_gold(seat.score > 0 ? goldByPlace.at(ahead) : 0);
    // Whole division, plus 1 for taking part: a score of 44 gives 1 + 2 = 3.
    record.__set_added_xp(1 + seat.score / scorePerXp);

    Account& account = world.accounts.change(seat.player);
    account.gold += record.added_gold;
    account.xp += record.added_xp;
    account.totalGames += 1;
    account.totalScore += seat.score;
    account.weekScore += seat.score;
    for (const Word& word : seat.words)
        ++account.timesFound[word.text];
}

} // namespace

void advance(World& world, Round& round) {
    if (round.status == Game_Status::Wait && world.now >= round.nextArrival) {
        Matchmaking::seatOpponent(world, round);
        round.nextArrival = world.now + arrivalSpacing;
    }
    // The checks are separate, so a round can start and go on to play in the same call.
    if (round.status == Game_Status::ReadyToStart && world.now >= round.start) {
        round.status = Game_Status::InGame;
        for (Seat& seat : round.seats)
            seat.nextTurn = round.start + pauseBeforeTurn(world, seat);
    }
    if (round.status == Game_Status::InGame)
        play(world, round);
}

void finish(World& world, Round& round) {
    // Set first, so that the record sent to the clients already says Ended and newWord drops words
    // that come later.
    round.status = Game_Status::Ended;
    Thrift::GameResultData result;
    result.__set_game(gameRecord(world, round));
    result.__set_all_selected_words({});
    // Everybody is paid before the first result goes out, so each result holds the places and
    // winnings of all players, and ownRecord shows balances after the reward.
    for (Thrift::PlayerModel& record : result.game.players) {
        reward(world, round, *round.seatOf(record.id), record);
        std::ranges::copy(record.words, std::back_inserter(result.all_selected_words));
    }

    for (const Thrift::PlayerModel& record : result.game.players) {
        const Account& account = world.account(record.id);
        if (account.isScripted)
            continue;
        // One result object serves all recipients; just the fields about the recipient are
        // overwritten on each pass.
        result.__set_player(ownRecord(world, account));
        result.__set_player_selected_words(record.words);
        Thrift::NetworkEvent event = message(NetworkEventTypesData::Game_Result, round.channel());
        event.__set_gameResultData(result);
        world.relay.sendOrHold(account.id, event);
        Tasks::countRound(world, *round.seatOf(account.id));
    }
}

} // namespace Server::Referee
