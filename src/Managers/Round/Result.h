#pragma once

#include "Managers/Round/Services.h"
#include "Models/Replies.h"

namespace Managers::Round {

/// Gives the player what the round has earned, and hands its tables to the scene that is showing.
void announceResult(const Services& services, const Replies::GameResult& result);

} // namespace Managers::Round
