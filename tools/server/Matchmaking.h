#pragma once

#include "server/Call.h"

/// Getting players into a round, and a round to its start.
namespace Server::Matchmaking {

void join(Call& call);
void start(Call& call);
void leave(Call& call);
void getInfo(Call& call);

/// A scripted opponent who bears the player's name gives up the seat in the round that the player waits for.
void makeRoomFor(World& world, const Account& player);

/// Gives the next empty seat to a scripted opponent; in a game with friends, only to one who is invited.
void seatOpponent(World& world, Round& round);

} // namespace Server::Matchmaking
