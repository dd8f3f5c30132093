/*
 * Answers what players ask for during a round: laying words, buying help and taking hints.
 * Requests that concern a round go through playing, which finds the round and the seat and refuses
 * if the round is not running. Purchases then go through charge, so a request is checked before
 * gold or seat change. Words of real and scripted players meet in layWord, which scores them and
 * tells the others. offerSpecialHint leaves an offer on the seat, and acceptSpecialHint later
 * turns it into a paid hint.
 */
#include "server/Play.h"

#include "Data/Definitions/NetworkEventTypesData.h"
#include "server/Messages.h"

#include <algorithm>

namespace Server::Play {

namespace {

using Constants::Game_Status;

// Added to a boost's price after each purchase, separately for each seat: the hint boost costs 25,
// then 35, then 45.
constexpr int boostCostStep = 10;
constexpr std::size_t hintLength = 4;
constexpr std::size_t specialHintLength = 5;

/// A round that the asker is playing, and the asker's seat in it.
struct Playing {
    // Both are references, and the seat lies inside round.seats, so this must not be kept across a
    // change to that vector.
    Round& round;
    Seat& seat;
};

Playing playing(Call& call, std::int64_t gameId) {
    Round& round = call.round(gameId);
    // A client's count-down may end a moment before ours does.
    refuseUnless(round.status == Game_Status::InGame || round.status == Game_Status::ReadyToStart,
                 "این بازی در جریان نیست.");
    return {round, *round.seatOf(call.player().id)};
}

/// Gives the player's record after paying.
Thrift::PlayerModel charge(Call& call, int cost) {
    // Gold equal to the cost is enough and leaves 0. The record is built after the deduction, so
    // the client sees the new balance.
    refuseUnless(call.player().gold >= cost, "سکه کافی نداری!");
    call.playerToChange().gold -= cost;
    return ownRecord(call.world, call.player());
}

// Looks for a word of four letters near the middle of the player's view. findAnyWord falls back to
// other lengths, so the hint can be shorter or longer.
Word hintInView(const Playing& game, const Thrift::LetterModel& topLeft) {
    const Board& board = game.round.board;
    // About the middle of what a phone shows.
    const int row = std::clamp(topLeft.position_x, 1, board.rows() - 3) + 3;
    const int column = std::clamp(topLeft.position_y, 1, board.columns() - 2) + 2;
    const auto word = game.round.findAnyWord(game.seat, {.length = hintLength, .near = board.cellAt(row, column)});
    return valueOrRefuse(word, "کلمه\u200Cای برای راهنمایی نمانده است.");
}

} // namespace

void newWord(Call& call) {
    const Thrift::GameNewWordData& data = call.request.gameNewWordData;
    // Nobody awaits an answer to a word, so one that comes after the result is let go in silence.
    if (call.round(data.game_id).status == Game_Status::Ended)
        return;
    // A round that still waits for players is refused here, unlike one that has ended.
    const auto [round, seat] = playing(call, data.game_id);
    Path cells;
    // Only the cell ids are taken from the message, in the order in which they came. The word
    // itself comes from the board.
    std::ranges::transform(data.letters, std::back_inserter(cells), &Thrift::LetterModel::id);
    layWord(call.world, round, seat, valueOrRefuse(round.board.wordAt(cells), "این کلمه روی جدول نیست."));
}

void jump(Call& call) {
    // Called just for its refusal, so that nobody pays for a jump in a round that is not running.
    playing(call, call.request.gameJumpRequestData.game_id);
    Thrift::GameJumpResultData result;
    result.__set_player(charge(call, jumpCost));
    result.__set_consumed_gem(0);
    result.__set_consumed_gold(jumpCost);
    call.reply.__set_gameJumpResultData(result);
}

// The word is not entered in givenWords, so a running score boost still doubles it, and the same
// hint may come again.
void freeHint(Call& call) {
    Thrift::GameGetHintData data = call.request.gameGetHintData;
    const Playing game = playing(call, data.game_id);
    data.__set_word(toWire(hintInView(game, data.top_left_letter), game.round.board));
    call.reply.__set_gameGetHintData(data);
}

void boostHint(Call& call) {
    Thrift::GameBoostHintData data = call.request.gameBoostHintData;
    const Playing game = playing(call, data.game_id);
    // The word is sought before the gold is taken, so a player does not pay when no word is left.
    const Word word = hintInView(game, data.top_left_letter);
    data.__set_player(charge(call, game.seat.hintBoostCost));
    data.__set_consumed_gold(game.seat.hintBoostCost);
    // Raised after the payment has been noted: the first purchase reports 25 as consumed, while
    // the boost record below already shows 35.
    game.seat.hintBoostCost += boostCostStep;
    // Keeps later searches from giving the same word again, and keeps the score boost from
    // doubling it.
    game.seat.givenWords.insert(word.cells);
    data.__set_word(toWire(word, game.round.board));
    data.__set_boost(hintBoostRecord(game.seat));
    call.reply.__set_gameBoostHintData(data);
}

void boostScore(Call& call) {
    Thrift::GameBoostScoreData data = call.request.gameBoostScoreData;
    Seat& seat = playing(call, data.game_id).seat;
    data.__set_player(charge(call, seat.scoreBoostCost));
    data.__set_consumed_gold(seat.scoreBoostCost);
    seat.scoreBoostCost += boostCostStep;
    // Buying again while a boost runs starts the time anew from now; what was left of it is not
    // added.
    seat.scoreBoostEnd = call.world.now + Constants::Score_Boost_Timer;
    data.__set_boost(scoreBoostRecord(seat, call.world.now));
    call.reply.__set_gameBoostScoreData(data);
}

void acceptSpecialHint(Call& call) {
    Thrift::GameSpecialHintData result;
    result.__set_game_id(call.request.gameSpecialHintData.game_id);
    Seat& seat = playing(call, result.game_id).seat;
    const Path offer = valueOrRefuse(seat.offer, "این پیشنهاد دیگر برقرار نیست.");
    result.__set_player(charge(call, specialHintCost));
    seat.givenWords.insert(offer);
    // Cleared after the payment, so a player who is short of gold keeps the offer, while one who
    // has paid cannot pay for it twice.
    seat.offer.reset();
    call.reply.__set_gameSpecialHintData(result);
}

// Echoes the request with a fixed text in place of a meaning. No round is needed.
void meaning(Call& call) {
    Thrift::DictionaryGetMeaningData data = call.request.dictionaryGetMeaningData;
    data.__set_meaning("سرور آزمایشی معنی کلمه\u200Cها را ندارد.");
    call.reply.__set_dictionaryGetMeaningData(data);
}

void layWord(World& world, Round& round, Seat& seat, const Word& word) {
    Thrift::GameNewWordData data;
    // place must run before the score is read below. It returns the word as scored, so with a
    // score of 40 and a 6-point word that a boost doubles, the others are told of 12 points and a
    // latest score of 52.
    data.__set_word(toWire(round.place(seat, word, world.now), round.board));
    data.__set_letters(data.word.letters);
    data.__set_player_id(seat.player);
    data.__set_game_id(round.id);
    data.__set_player_latest_score(seat.score);
    Thrift::NetworkEvent event = message(NetworkEventTypesData::Game_New_Word);
    event.__set_gameNewWordData(data);
    broadcast(world, round, event, seat.player);
}

std::optional<Word> offerSpecialHint(World& world, Round& round, Seat& seat) {
    // The search starts around a random cell and prefers five letters, but takes another length if
    // need be.
    auto word = round.findAnyWord(seat, {.length = specialHintLength, .near = world.draw(1, round.board.cellCount())});
    if (!word)
        return std::nullopt;
    // A seat holds one offer, so a new one replaces an unpaid one. If no word was found, the
    // earlier offer stays.
    seat.offer = word->cells;

    Thrift::GameSpecialHintData offer;
    offer.__set_game_id(round.id);
    offer.__set_word(toWire(*word, round.board));
    offer.__set_cost(specialHintCost);
    Thrift::NetworkEvent event = message(NetworkEventTypesData::Game_Special_Hint, round.channel());
    event.__set_gameSpecialHintData(offer);
    world.relay.sendOrHold(seat.player, event);
    return word;
}

} // namespace Server::Play
