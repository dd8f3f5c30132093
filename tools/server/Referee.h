#pragma once

#include "server/World.h"

/// What a round does of itself as time passes: opponents arrive and play, hints are offered, the result is handed out.
namespace Server::Referee {

void advance(World& world, Round& round);

/// Ends the round now: pays gold and experience, keeps the statistics and sends each player the result.
void finish(World& world, Round& round);

} // namespace Server::Referee
