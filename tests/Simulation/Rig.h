#pragma once

#include "Simulation/Dice.h"
#include "Simulation/Plan.h"
#include "Support/World.h"

namespace Simulation {

/// What the parts of a simulation share: a server and a phone set up as the plan says, the dice, and time.
struct Rig {
    /// With a diary, all that happens is written into it at once, so that it is there after a crash too.
    Rig(const Plan& runPlan, std::ostream* runDiary);

    const Plan plan;
    std::ostream* const diary;
    Dice dice;
    Support::StandIn server;
    Tests::Client client;
    /// An account with a verified number, which the player may restore.
    const Server::Account& otherAccount;

    Engine::Duration now{};
    std::function<void(Engine::Duration elapsed)> afterFrame;

    /// In frames of uneven length, as on a phone that stutters.
    void wait(Engine::Duration duration);
    /// Each run has a few types of message that fare far worse than the rest. Faults spread evenly would seldom hit a
    /// rare message, or the same one twice.
    bool isJinxed(const std::string& type);
    void note(std::string_view event) const;

private:
    std::map<std::string, bool> jinxed_;
};

} // namespace Simulation
