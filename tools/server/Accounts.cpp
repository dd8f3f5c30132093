/*
 * Holds the players by id and answers searches and rankings over them. Adding or changing an
 * account sets isUnsaved, without which the file is not written. The ends of the day and the week
 * are counted from the stored day, so turnCalendarTo must have run for the present time first.
 */
#include "server/Accounts.h"

#include "Data/Definitions/Constants.h"

#include <algorithm>

namespace Server {

using std::chrono::days;

Account& Accounts::add(Account account, std::uint64_t secret) {
    // Ids start at 1, which leaves 0 to mean nobody, as in invitedBy.
    account.id = byId.empty() ? 1 : byId.rbegin()->first + 1;
    const std::string id = std::to_string(account.id);
    if (account.name.empty())
        account.name = std::string(Constants::New_Player_Name_Prefix) + id;
    account.restoreCode = "R" + id + "-" + std::to_string(secret);
    account.inviteCode = "TLK" + std::to_string(1000 + account.id);
    isUnsaved = true;
    return byId[account.id] = account;
}

Account& Accounts::change(PlayerId id) {
    isUnsaved = true;
    return byId.at(id);
}

const Account* Accounts::find(const std::function<bool(const Account&)>& matches) const {
    for (const auto& [id, account] : byId)
        if (matches(account))
            return &account;
    return nullptr;
}

std::vector<const Account*> Accounts::rankedBy(int Account::*score) const {
    std::vector<const Account*> ranked;
    ranked.reserve(byId.size());
    for (const auto& [id, account] : byId)
        ranked.push_back(&account);
    std::ranges::stable_sort(ranked, std::greater{}, score);
    return ranked;
}

// The account must be the stored one, as it is found by address; a copy would rank one past the
// last.
int Accounts::rankOf(const Account& account, int Account::*score) const {
    const auto ranked = rankedBy(score);
    return static_cast<int>(std::ranges::find(ranked, &account) - ranked.begin()) + 1;
}

void Accounts::befriend(PlayerId one, PlayerId other) {
    change(one).friends.insert(other);
    change(other).friends.insert(one);
}

void Accounts::turnCalendarTo(Time now) {
    const int today = static_cast<int>(floor<days>(now).time_since_epoch().count());
    if (today == day)
        return;
    for (auto& [id, account] : byId) {
        account.tasks = {};
        // Weeks are blocks of seven days from 1 January 1970, a Thursday. From day 13 to day 14
        // the quotient goes from 1 to 2, and the scores start again.
        if (today / 7 != day / 7)
            account.weekScore = 0;
    }
    day = today;
    isUnsaved = true;
}

Time Accounts::endOfDay() const {
    return Time(days(day + 1));
}

Time Accounts::endOfWeek() const {
    return Time(days((day / 7 + 1) * 7));
}

} // namespace Server
