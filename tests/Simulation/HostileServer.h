#pragma once

#include "Simulation/Rig.h"
#include "server/Relay.h"

namespace Simulation {

/// Makes the stand-in refuse, delay, double, drop and spoil its messages, and repeat old ones out of the blue.
class HostileServer {
public:
    explicit HostileServer(Rig& rig) : rig_(rig), malice_(rig.dice.oneOf({0.05, 0.2, 0.5})) {}

    void onSend(Server::Outgoing& message);
    void onFrame(Engine::Duration elapsed);

private:
    void tamperWith(Server::Outgoing& message);

    Rig& rig_;
    double malice_;                                        ///< The share of messages that it tampers with.
    std::map<std::string, Thrift::NetworkEvent> lastSent_; ///< By type.
};

} // namespace Simulation
