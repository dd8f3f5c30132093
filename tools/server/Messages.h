#pragma once

#include "server/World.h"

/// The stand-in's state in the form in which it travels.
namespace Server {

Thrift::NetworkEvent message(std::string_view type, const std::string& channel = {});
Thrift::NetworkEvent errorMessage(const std::string& text, const std::string& channel);
Thrift::NetworkEvent notification(Constants::In_Game_Notification_Type type, const std::string& content);

std::int32_t toWire(Time time);
Thrift::WordModel toWire(const Word& word, const Board& board);

/// What anybody may know of a player.
Thrift::PlayerModel publicRecord(const Account& account);

/// What a player is told of themselves.
Thrift::PlayerModel ownRecord(const World& world, const Account& account);

/// The round with its players and their words, without the board.
Thrift::GameModel gameRecord(World& world, const Round& round);

Thrift::BoostModel scoreBoostRecord(const Seat& seat, Time now);
Thrift::BoostModel hintBoostRecord(const Seat& seat);

/// Sends a message on the round's channel to its real players, but not back to the one who caused it.
void broadcast(World& world, const Round& round, Thrift::NetworkEvent event, PlayerId sender);

} // namespace Server
