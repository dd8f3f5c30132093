#pragma once

#include "server/Accounts.h"
#include "server/Relay.h"
#include "server/Round.h"

namespace Server {

/// All that the stand-in knows. Time is given to it and chance comes from the seed, so a run can be replayed.
struct World {
    Settings settings;
    const Libs::Trie& dictionary;
    Time now;
    std::mt19937_64 random;
    Accounts accounts;
    std::map<std::int64_t, Round> rounds;
    Relay relay;
    std::function<void(const std::string& line)> print = [](const std::string&) {};

    /// A whole number from low to high, both included.
    int draw(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    [[nodiscard]] const Account& account(PlayerId id) const { return accounts.byId.at(id); }

    /// Registers a real player, with a made-up verified number unless numbers are asked for.
    Account& addPlayer(Account account);

    /// The unfinished round in which a real player sits, if any.
    Round* roundOf(PlayerId player);

    /// A game with friends to which the player is invited and in which somebody is still waiting, if any.
    Round* invitationFor(PlayerId player);
};

} // namespace Server
