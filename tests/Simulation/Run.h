#pragma once

#include "Simulation/BadNetwork.h"
#include "Simulation/HostileServer.h"
#include "Simulation/Invariants.h"
#include "Simulation/RandomPlayer.h"

#include <set>

namespace Simulation {

/// One seed's run of the whole client. The same seed always gives the same run.
class Run {
public:
    static constexpr Engine::Duration usualLength = 5min;

    explicit Run(const Plan& plan, std::ostream* diary = nullptr);
    ~Run();

    Rig rig;
    /// The names of the scenes and overlays that have been shown.
    std::set<std::string> reached;

    /// Throws a Violation that names the seed.
    void play(Engine::Duration length = usualLength);

private:
    void onSend(Server::Outgoing& message);
    void afterFrame(Engine::Duration elapsed);
    void sendNotice();
    void expectWayOut();

    RandomPlayer player_{rig};
    Invariants invariants_{rig};
    std::optional<BadNetwork> badNetwork_;
    std::optional<HostileServer> hostileServer_;
    bool sendsNotices_ = true;
};

} // namespace Simulation
