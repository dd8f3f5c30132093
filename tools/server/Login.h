#pragma once

#include "server/Call.h"

/// Logging in, and binding an account to a mobile number so that another device can restore it.
namespace Server::Login {

void loadPlayer(Call& call);
void setMobileNumber(Call& call);
void verifyMobileNumber(Call& call);

} // namespace Server::Login
