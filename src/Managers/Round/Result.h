#pragma once

#include "Managers/Round/Needs.h"
#include "Models/Replies.h"

namespace Managers::Round {

/// Gives the player what the round has earned, and hands its tables to the scene that is showing.
void announceResult(const Needs& needs, const Replies::GameResult& result);

} // namespace Managers::Round
