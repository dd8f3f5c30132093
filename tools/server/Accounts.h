#pragma once

#include "server/Account.h"
#include "server/Settings.h"

#include <functional>
#include <vector>

namespace Server {

/// All players, real and scripted. An account is never removed, so a reference to one stays good.
struct Accounts {
    std::map<PlayerId, Account> byId;
    int day = 0; ///< The day, counted from 1970, to which the tasks and the week's scores belong.
    /// Set by whatever changes an account, so that reads, which are most requests, save nothing.
    bool isUnsaved = false;

    /// Gives the account the next id and its codes, and a default name if it has none.
    Account& add(Account account, std::uint64_t secret);

    /// The account, for changing it.
    Account& change(PlayerId id);

    [[nodiscard]] const Account* find(const std::function<bool(const Account&)>& matches) const;

    /// The best first; of equals, the older account.
    [[nodiscard]] std::vector<const Account*> rankedBy(int Account::*score) const;
    [[nodiscard]] int rankOf(const Account& account, int Account::*score = &Account::totalScore) const;

    void befriend(PlayerId one, PlayerId other);

    /// Starts the tasks anew on a new day, and the lotteries in a new week.
    void turnCalendarTo(Time now);
    [[nodiscard]] Time endOfDay() const;
    [[nodiscard]] Time endOfWeek() const;
};

} // namespace Server
