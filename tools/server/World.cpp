/*
 * Registers players and finds the round that concerns one of them. Both searches walk the rounds
 * by ascending id, return the first match, and give null if there is none.
 */
#include "server/World.h"

#include <algorithm>

namespace Server {

using Constants::Game_Status;

Account& World::addPlayer(Account account) {
    Account& added = accounts.add(std::move(account), random());
    if (!settings.askNumber && added.mobileNumber.empty()) {
        // Needs the id, so it follows the add: id 7 gives 09000000007.
        added.mobileNumber = "0" + std::to_string(9'000'000'000 + added.id);
        print(added.name + " has the mobile number " + added.mobileNumber);
    }
    return added;
}

Round* World::roundOf(PlayerId player) {
    for (auto& [id, round] : rounds)
        if (round.status != Game_Status::Ended && round.seatOf(player))
            return &round;
    return nullptr;
}

Round* World::invitationFor(PlayerId player) {
    // Friends who all went offline no longer count as waiting.
    for (auto& [id, round] : rounds)
        if (round.status == Game_Status::Wait && round.invited.contains(player) &&
            std::ranges::any_of(round.seats, [&](const Seat& seat) { return relay.isOnline(seat.player); }))
            return &round;
    return nullptr;
}

} // namespace Server
