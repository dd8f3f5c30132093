/*
 * Brings players together in rounds until these start. join gives back a seat the player has or
 * finds one: among strangers in the first waiting round, among friends by invitation, in a
 * friend's room or in a new one. Seating and unseating go through seat and unseat, which also tell
 * the others. A round takes players only while its status is Wait; startCountdown ends that,
 * either when the round is full or when a player asks for it.
 */
#include "server/Matchmaking.h"

#include "Data/Definitions/NetworkEventTypesData.h"
#include "server/Messages.h"

#include <algorithm>

namespace Server::Matchmaking {

namespace {

using Constants::Game_Status;
using Constants::Game_Types;

constexpr const char* alreadyStarted = "این بازی شروع شده است.";

// Sets a start in the future. Leaving Wait closes the round to newcomers and makes start and leave
// refuse.
void startCountdown(World& world, Round& round) {
    round.status = Game_Status::ReadyToStart;
    round.start = world.now + Constants::Game_Preparation_Time;
}

// Uses up the player's invitation, if there is one. The countdown comes before the game record is
// built, so the others learn of the joining and the new status in one message.
void seat(World& world, Round& round, PlayerId player) {
    round.seats.push_back({.player = player});
    round.invited.erase(player);
    if (round.isFull())
        startCountdown(world, round);

    Thrift::GameJoinResultData joined;
    joined.__set_game(gameRecord(world, round));
    Thrift::NetworkEvent event = message(NetworkEventTypesData::Game_Join);
    event.__set_gameJoinResultData(joined);
    broadcast(world, round, event, player);
}

/// Gives the message that the others were sent.
Thrift::GameLeaveData unseat(World& world, Round& round, PlayerId player) {
    std::erase_if(round.seats, [&](const Seat& seat) { return seat.player == player; });
    // A round without real players ends, and so does an empty one, for which all_of is true. The
    // seat must be gone before this test.
    if (std::ranges::all_of(round.seats, [&](const Seat& seat) { return world.account(seat.player).isScripted; }))
        round.status = Game_Status::Ended;

    Thrift::GameLeaveData left;
    left.__set_game_id(round.id);
    left.__set_game(gameRecord(world, round));
    Thrift::NetworkEvent event = message(NetworkEventTypesData::Game_Leave);
    event.__set_gameLeaveData(left);
    broadcast(world, round, event, player);
    return left;
}

bool hasPlayerNamed(const World& world, const Round& round, const std::string& name) {
    return std::ranges::any_of(round.seats, [&](const Seat& seat) { return world.account(seat.player).name == name; });
}

/// Players tell each other apart by name, so an opponent who bears the newcomer's gives up the seat.
void makeRoomFor(World& world, Round& round, const Account& newcomer) {
    // The ids are gathered first, because unseat erases from the very list that this loop walks.
    std::vector<PlayerId> namesakes;
    for (const Seat& seat : round.seats)
        if (const Account& sitting = world.account(seat.player); sitting.isScripted && sitting.name == newcomer.name)
            namesakes.push_back(sitting.id);
    for (const PlayerId namesake : namesakes)
        unseat(world, round, namesake);
}

Round& openRound(World& world, Game_Types type) {
    // The id is one more than the number of rounds: after three comes 4. Ended rounds must
    // therefore stay in the map. If one were removed, a new id could be taken already, and emplace
    // would give back the old round.
    const std::int64_t id = std::ssize(world.rounds) + 1;
    const Round round{.id = id,
                      .type = type,
                      .settings = world.settings,
                      .board = {world.dictionary, world.settings.boardRows, world.settings.boardColumns, world.random},
                      .nextArrival = world.now + world.settings.opponentsArriveAfter};
    return world.rounds.emplace(id, round).first->second;
}

Round& roundWithStrangers(World& world) {
    for (auto& [id, round] : world.rounds)
        if (round.type == Game_Types::Normal && round.status == Game_Status::Wait)
            return round;
    return openRound(world, Game_Types::Normal);
}

// An invitation goes first, then the waiting room of a friend who is online, and only then a new
// room. The second step also finds rooms that opened before the friendship began.
Round& roundWithFriends(World& world, const Account& host) {
    if (Round* waiting = world.invitationFor(host.id))
        return *waiting;
    // Friends who are waiting already would never meet a player who opened a room of their own.
    for (const PlayerId other : host.friends) {
        Round* waiting = world.relay.isOnline(other) ? world.roundOf(other) : nullptr;
        if (waiting && waiting->type == Game_Types::WithFriends && waiting->status == Game_Status::Wait)
            return *waiting;
    }
    Round& round = openRound(world, Game_Types::WithFriends);
    // The guests are fixed as the room opens; friends made later are not invited to it.
    round.invited = host.friends;
    for (const PlayerId guest : host.friends)
        world.relay.notify(guest,
                           {notification(Constants::In_Game_Notification_Type::GameWithFriends,
                                         host.name + " تو رو به بازی دعوت کرده. می‌آی؟")});
    return round;
}

} // namespace

void join(Call& call) {
    World& world = call.world;
    const Account& account = call.player();
    // The cast accepts any number, so the type is checked before use.
    const auto type = static_cast<Game_Types>(call.request.gameJoinRequestData.game_type);
    refuseUnless(type == Game_Types::Normal || type == Game_Types::WithFriends, "این نوع بازی وجود ندارد.");

    // Whoever has a seat gets it back, unless it is in the waiting room of the other kind of game.
    Round* round = world.roundOf(account.id);
    // Once the round has left Wait the seat stays, and the player gets that round back whatever
    // type was asked for.
    if (round && round->status == Game_Status::Wait && round->type != type) {
        unseat(world, *round, account.id);
        round = nullptr;
    }
    if (!round) {
        round = type == Game_Types::Normal ? &roundWithStrangers(world) : &roundWithFriends(world, account);
        // Namesakes go before the newcomer sits down. The other way round, the newcomer could fill
        // the last seat and start the countdown with a namesake still in the round.
        makeRoomFor(world, *round, account);
        seat(world, *round, account.id);
    }
    // The reply holds all that has happened so far.
    world.relay.forgetHeld(account.id);

    Thrift::BoardModel board;
    board.__set_row_size(round->board.rows());
    board.__set_column_size(round->board.columns());
    board.__set_letter_ids(round->board.letterIds());
    // Never null, as the player either kept a seat or has just been given one.
    const Seat& own = *round->seatOf(account.id);
    Thrift::GameJoinResultData result;
    result.__set_game(gameRecord(world, *round));
    // The board is added for the joining player here; the message that seat sends to the others is
    // built without this step.
    result.game.__set_board(board);
    result.__set_boosts({scoreBoostRecord(own, world.now), hintBoostRecord(own)});
    result.__set_jump_cost(jumpCost);
    call.reply.__set_gameJoinResultData(result);
}

void start(Call& call) {
    Round& round = call.round(call.request.gameStartRequestData.game_id);
    // Also keeps a second request from setting the countdown back.
    refuseUnless(round.status == Game_Status::Wait, alreadyStarted);
    // Scripted opponents count, so one real player and one of them are enough.
    refuseUnless(round.seats.size() >= 2,
                 "برای شروع بازی دست‌کم دو بازیکن لازم است.");
    startCountdown(call.world, round);

    Thrift::GameStartResultData result;
    result.__set_game(gameRecord(call.world, round));
    call.reply.__set_gameStartResultData(result);
    // The others get the same message as the reply to the player who started.
    broadcast(call.world, round, call.reply, call.player().id);
}

void leave(Call& call) {
    Round& round = call.round(call.request.gameLeaveData.game_id);
    refuseUnless(round.status == Game_Status::Wait, alreadyStarted);
    // Once a round has started a seat cannot be given up here, so a player who comes back finds it
    // through join.
    call.reply.__set_gameLeaveData(unseat(call.world, round, call.player().id));
}

// Sends the request's own data back with the game filled in. Asking for a round without having a
// seat in it is refused by Call::round.
void getInfo(Call& call) {
    Thrift::GameGetInfoData info = call.request.gameGetInfoData;
    info.__set_game(gameRecord(call.world, call.round(info.game_id)));
    call.reply.__set_gameGetInfoData(info);
}

// For a player who is seated already. After the countdown has begun, namesakes keep their seats.
void makeRoomFor(World& world, const Account& player) {
    if (Round* round = world.roundOf(player.id); round && round->status == Game_Status::Wait)
        makeRoomFor(world, *round, player);
}

// Picks a scripted player at random. The test by name also rules out those who sit in the round
// already, since their own names are found there. In a round with friends only those still on the
// invited list may come.
void seatOpponent(World& world, Round& round) {
    std::vector<PlayerId> candidates;
    for (const auto& [id, account] : world.accounts.byId)
        if (account.isScripted && !hasPlayerNamed(world, round, account.name) &&
            (round.type == Game_Types::Normal || round.invited.contains(id)))
            candidates.push_back(id);
    // With no candidate the round stays as it is, which also avoids a division by zero. With five
    // of them, a draw of 17 picks index 2.
    if (!candidates.empty())
        seat(world, round, candidates[world.random() % candidates.size()]);
}

} // namespace Server::Matchmaking
