#pragma once

#include "server/Call.h"

/// Friendships, which are mutual and need no consent, and invitation codes.
namespace Server::Friends {

void list(Call& call);
void search(Call& call);
void suggest(Call& call);
void add(Call& call);
void remove(Call& call);
void claimInvitationReward(Call& call);

} // namespace Server::Friends
