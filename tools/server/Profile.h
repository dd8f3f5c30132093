#pragma once

#include "server/Call.h"

/// A player's name, mood, tutorial position and statistics.
namespace Server::Profile {

void setInfo(Call& call);
void setTutorialState(Call& call);
void get(Call& call);

} // namespace Server::Profile
