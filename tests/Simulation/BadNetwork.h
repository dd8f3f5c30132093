#pragma once

#include "Simulation/Rig.h"
#include "server/Relay.h"

namespace Simulation {

/// Delays, splits and stalls the bytes, drops the connection with whatever is under way, and goes away for a while.
class BadNetwork {
public:
    explicit BadNetwork(Rig& rig) : rig_(rig) {}

    void onSend(Server::Outgoing& message);
    void onFrame(Engine::Duration elapsed);
    void heal();

private:
    void changeWeather();

    Rig& rig_;
    Engine::Duration nextChange_{};
    bool isBreaking_ = false; ///< Nothing more gets through, and the connection closes with the frame.
};

} // namespace Simulation
