/*
 * Turns accounts, seats, words and rounds into the Thrift records that clients read, and wraps
 * some of them in typed events. The record builders nest: gameRecord takes a publicRecord for each
 * seat and a toWire record for each word, and ownRecord adds private fields to publicRecord. They
 * leave the round and the accounts as they are. broadcast hands a finished event to the relay,
 * which sends it or holds it.
 */
#include "server/Messages.h"

#include "Data/Definitions/NetworkEventTypesData.h"

namespace Server {

namespace {

// The boost starts out disabled. scoreBoostRecord switches it on while the boost runs, and the
// hint boost keeps it off.
Thrift::BoostModel boostRecord(int id, const std::string& name, int cost) {
    Thrift::BoostModel boost;
    boost.__set_id(id);
    boost.__set_name(name);
    boost.__set_cost(cost);
    boost.__set_is_enabled(false);
    return boost;
}

} // namespace

Thrift::NetworkEvent message(std::string_view type, const std::string& channel) {
    Thrift::NetworkEvent event;
    event.__set_type(std::string(type));
    event.__set_channel(channel);
    return event;
}

Thrift::NetworkEvent errorMessage(const std::string& text, const std::string& channel) {
    Thrift::ErrorData error;
    error.__set_code(1);
    error.__set_message(text);
    Thrift::NetworkEvent event = message(NetworkEventTypesData::Error, channel);
    event.__set_errorData(error);
    return event;
}

Thrift::NetworkEvent notification(Constants::In_Game_Notification_Type type, const std::string& content) {
    Thrift::NotificationData notice;
    notice.__set_type(static_cast<int>(type));
    notice.__set_content(content);
    Thrift::NetworkEvent event = message(NetworkEventTypesData::Notification);
    event.__set_notificationData(notice);
    return event;
}

// Rounds down to whole seconds, so 1.9 s after the epoch becomes 1. The count must fit into 32
// bits.
std::int32_t toWire(Time time) {
    return static_cast<std::int32_t>(floor<std::chrono::seconds>(time).time_since_epoch().count());
}

Thrift::WordModel toWire(const Word& word, const Board& board) {
    Thrift::WordModel record;
    record.__set_data(word.text);
    record.__set_score(word.score);
    // Marks the list as present, which emplace_back on the member alone does not do.
    record.__set_letters({});
    for (const int cell : word.cells) {
        Thrift::LetterModel& letter = record.letters.emplace_back();
        letter.__set_id(cell);
        // Cell ids start at 1 but letterIds() is indexed from 0, so cell 1 reads entry 0.
        letter.__set_letter_id(board.letterIds()[cell - 1]);
        // On the wire, x is the row and y the column. hintInView in Play.cpp reads them back the
        // same way.
        letter.__set_position_x(board.rowOf(cell));
        letter.__set_position_y(board.columnOf(cell));
    }
    return record;
}

Thrift::PlayerModel publicRecord(const Account& account) {
    Thrift::PlayerModel player;
    player.__set_id(account.id);
    player.__set_name(account.name);
    player.__set_level(account.level());
    player.__set_mood(account.mood);
    return player;
}

Thrift::PlayerModel ownRecord(const World& world, const Account& account) {
    Thrift::PlayerModel player = publicRecord(account);
    player.__set_xp(account.xp);
    player.__set_gem(0);
    player.__set_gold(account.gold);
    player.__set_rank(world.accounts.rankOf(account));
    return player;
}

Thrift::GameModel gameRecord(World& world, const Round& round) {
    Thrift::GameModel game;
    game.__set_id(round.id);
    game.__set_game_type(static_cast<int>(round.type));
    game.__set_game_status(static_cast<int>(round.status));
    // Clients count the round's time from created_at, and a round that still waits has used none.
    game.__set_created_at(toWire(round.status == Constants::Game_Status::Wait ? world.now : round.start));
    game.__set_updated_at(toWire(world.now));
    game.__set_duration(static_cast<int>(round.settings.roundLength.count()));
    game.__set_players_max_count(round.settings.seats);
    game.__set_players({});
    for (const Seat& seat : round.seats) {
        Thrift::PlayerModel& player = game.players.emplace_back(publicRecord(world.account(seat.player)));
        // The size is taken after the record was added, so the first seat gets colour 1 and the
        // second colour 2.
        player.__set_color(static_cast<int>(game.players.size()));
        player.__set_score(seat.score);
        // push_back does not set this flag, so it is set by hand. A player without words gets no
        // word list at all.
        player.__isset.words = !seat.words.empty();
        for (const Word& word : seat.words)
            player.words.push_back(toWire(word, round.board));
    }
    return game;
}

// The end time is sent only while the boost still runs. At the very moment of scoreBoostEnd it
// already counts as over, as it does in Round::place.
Thrift::BoostModel scoreBoostRecord(const Seat& seat, Time now) {
    Thrift::BoostModel boost = boostRecord(1, "boostScore", seat.scoreBoostCost);
    if (now < seat.scoreBoostEnd) {
        boost.__set_is_enabled(true);
        boost.__set_end_at(toWire(seat.scoreBoostEnd));
    }
    return boost;
}

Thrift::BoostModel hintBoostRecord(const Seat& seat) {
    return boostRecord(2, "boostHint", seat.hintBoostCost);
}

// Takes the event by value, because the round's channel replaces whatever channel it had. Scripted
// players are passed over, and a real one who is not listening gets the event later through the
// relay's held messages.
void broadcast(World& world, const Round& round, Thrift::NetworkEvent event, PlayerId sender) {
    event.__set_channel(round.channel());
    for (const Seat& seat : round.seats)
        if (seat.player != sender && !world.account(seat.player).isScripted)
            world.relay.sendOrHold(seat.player, event);
}

} // namespace Server
