/*
 * Checks the client against rules during a simulated run and throws at the first one broken.
 * checkFrame() looks at the present state and carries the restore code and the waiting time over
 * from frame to frame. onRelease() counts presses, which checkWire() later sets against the
 * purchases received, so releases must be reported as they happen. Several rules are dropped when
 * the plan has a hostile server.
 */
#include "Simulation/Invariants.h"

#include "App/Application.h"
#include "server/World.h"

#include <set>
#include <utility>

namespace Simulation {
namespace {

namespace Type = NetworkEventTypesData;

constexpr auto longestWait = 90s;

void demand(bool holds, std::string_view otherwise) {
    if (!holds)
        throw Violation(std::string(otherwise));
}

} // namespace

// Must be called in the same second of the client's clock in which the request is made, or the
// request's timestamp will match no press.
void Invariants::onRelease(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        ++presses_[{id, rig_.client.clock.now().count()}];
}

void Invariants::checkFrame(Engine::Duration elapsed) {
    const Tests::Client& client = rig_.client;
    if (const auto problems = client.problems(); !problems.empty())
        throw Violation(problems.front());
    checkRestoreCode();

    // Time spent suspended neither counts nor resets the sum. Waiting 60 s, being suspended, then
    // waiting 30 s more reaches 90 s and fails.
    if (!client.isWaiting())
        keptWaiting_ = {};
    else if (!client.runtime().isSuspended())
        keptWaiting_ += elapsed;
    demand(keptWaiting_ < longestWait, "The activity indicator stays on");

    // What a round starts ends with it, and no round goes on behind the main menu. A hostile server can open one there.
    const bool isKeptConnected = client.app().network.connection().isKeptConnected();
    demand(!isKeptConnected || !client.isOn<Scenes::MainMenuScene>() || rig_.plan.hasHostileServer,
           "A round's watch outlives the round");
}

void Invariants::checkRestoreCode() {
    const std::string stored = rig_.client.vault.read(Models::SettingsModel::restoreKey.name).value_or("");
    const std::string before = std::exchange(restoreCode_, stored);
    const bool hasBeenGiven = !rig_.plan.hasHostileServer && rig_.client.app().mainPlayer.isLoaded();
    // An empty vault is accepted only while no code has been seen and, without a hostile server,
    // no player is loaded. A code once seen must not vanish, even with a hostile server.
    demand(!stored.empty() || (before.empty() && !hasBeenGiven), "The restore code is lost");
    // Whatever code a hostile server names, the client has to believe.
    if (stored == before || rig_.plan.hasHostileServer)
        return;
    const auto isItsAccount = [&](const Server::Account& account) { return account.restoreCode == stored; };
    demand(rig_.server.world().accounts.find(isItsAccount) != nullptr, "The restore code is no account's");
    // The first code needs no explanation, but a later change needs at least one verification
    // request.
    demand(before.empty() || rig_.server.count(Type::Player_Verify_Mobile_Number) > 0,
           "The restore code was replaced without a restore");
}

void Invariants::checkWire() const {
    if (rig_.plan.hasHostileServer)
        return;
    checkWords();
    checkPurchases();
}

void Invariants::checkWords() const {
    std::set<std::vector<std::int64_t>> sent;
    for (const Thrift::NetworkEvent& request : rig_.server.requests(Type::Game_New_Word)) {
        const Thrift::GameNewWordData& word = request.gameNewWordData;
        // The letters count in their order, so 5, 9 and 9, 5 are two different words.
        std::vector<std::int64_t> key{word.game_id, word.player_id};
        std::ranges::transform(word.letters, std::back_inserter(key), &Thrift::LetterModel::id);
        demand(sent.insert(key).second, "A word was sent twice");
    }
}

/// A request bears the second in which it was made, however long it was held or under way.
void Invariants::checkPurchases() const {
    // A copy, because every call counts all requests from the beginning. Two presses of one
    // control in a second pay for two requests; a third finds 0 and throws, as does a request
    // without any press.
    auto unspent = presses_;
    for (const auto& [type, control] : {std::pair{Type::Game_Jump, "firstButton"},
                                        {Type::Game_Boost_Score, "boostScore"},
                                        {Type::Game_Boost_Get_Hint, "boostHint"},
                                        {Type::Game_Special_Hint, "specialHint"}}) {
        for (const Thrift::NetworkEvent& request : rig_.server.requests(type))
            demand(unspent[{control, request.timestamp}]-- > 0,
                   std::string(type) + " was sent more often than pressed");
    }
}

} // namespace Simulation
