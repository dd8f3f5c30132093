/*
 * Sets up the server, the phone and the accounts as a plan says, and lets time pass for them. In
 * wait, the server gets its frame first, then the clock moves on, then afterFrame is called, so
 * whatever hooks in there sees the new time.
 */
#include "Simulation/Rig.h"

#include <algorithm>
#include <ostream>

namespace Simulation {
namespace {

const Server::Account& addOtherAccount(Support::StandIn& server) {
    Server::Account& account = server.addPlayer("سارا");
    account.mobileNumber = "09120000001";
    account.finishTutorial();
    return account;
}

} // namespace

// The inverted seed keeps these draws apart from those that made the plan. Members are built in
// the order of their declaration, so plan must stay ahead of the dice, and the server ahead of
// client and otherAccount.
Rig::Rig(const Plan& runPlan, std::ostream* runDiary)
    : plan(runPlan), diary(runDiary), dice(~plan.seed), server(plan.server), client(server, plan.screen, plan.seed),
      otherAccount(addOtherAccount(server)) {
    client.system.reported.platform = plan.platform;
    if (plan.platform == Engine::Platform::Android)
        client.system.reported.androidApiLevel = dice.oneOf({21, 30});
    if (plan.mayCancelGate)
        client.settings._storeId = Constants::Stores::Myket;

    Server::Account& account = client.account();
    account.gold = dice.oneOf({0, 60, 500, 5000});
    if (!plan.hasTutorial)
        account.finishTutorial();
    if (dice.chance(0.7))
        account.name = "نیما";
    for (int friends = dice.integer(0, 3); friends > 0; --friends)
        server.befriend(account, server.opponent(friends));
}

void Rig::wait(Engine::Duration duration) {
    while (duration > 0s) {
        // The last frame is cut to what is left: 300 ms may pass as 180 and 120. A wait of 0 ms
        // runs no frame.
        const Engine::Duration elapsed = std::min(duration, dice.between(8ms, 250ms));
        server.frame(elapsed);
        now += elapsed;
        duration -= elapsed;
        afterFrame(elapsed);
    }
}

bool Rig::isJinxed(const std::string& type) {
    // The first answer for a type stays, as try_emplace leaves a known entry alone. The dice is
    // thrown on each call even so, and an extra call shifts the later draws.
    return jinxed_.try_emplace(type, dice.chance(0.2)).first->second;
}

void Rig::note(std::string_view event) const {
    if (diary) {
        *diary << now / 1ms << " ms [" << client.sceneName() << ' ' << client.overlayName()
               << (client.isWaiting() ? " waiting" : "") << "] " << event << '\n'
               << std::flush;
    }
}

} // namespace Simulation
