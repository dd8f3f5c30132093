#include "Simulation/BadNetwork.h"

namespace Simulation {

void BadNetwork::onSend(Server::Outgoing& message) {
    const std::string& type = message.event.type;
    // Once set, this stays set until onFrame() has cut the connection, so nothing sent after a
    // lost message slips through before the cut.
    isBreaking_ = isBreaking_ || rig_.dice.chance(rig_.isJinxed(type) ? 0.3 : 0.005);
    if (isBreaking_) {
        rig_.note("the network loses " + type);
        message.copies = 0;
    }
}

void BadNetwork::onFrame(Engine::Duration elapsed) {
    if (rig_.now >= nextChange_)
        changeWeather();
    if (isBreaking_ || rig_.dice.onceIn(60s, elapsed)) {
        rig_.note("the connection drops");
        rig_.server.cut(rig_.client);
        isBreaking_ = false;
    }
}

void BadNetwork::heal() {
    rig_.server.setDown(false);
    rig_.server.line(rig_.client) = {};
}

void BadNetwork::changeWeather() {
    Dice& dice = rig_.dice;
    auto& line = rig_.server.line(rig_.client);
    // Has to be read before heal(), which resets the line.
    const bool wasStalled = line.bytesPerFrame == 0;
    if (wasStalled && dice.chance(0.5)) {
        rig_.note("the stalled connection drops");
        rig_.server.cut(rig_.client);
    }
    heal();
    nextChange_ = rig_.now + dice.between(1s, 15s);

    // Of twelve equal chances, one is an outage, one a stall, five a slow line and five a good
    // one.
    const int weather = dice.integer(1, 12);
    if (weather == 1) {
        rig_.note("the network is gone");
        rig_.server.setDown(true);
    } else if (weather == 2) {
        rig_.note("the line stalls");
        line.bytesPerFrame = 0;
        if (dice.chance(0.1))
            nextChange_ += 2min;
    } else if (weather <= 7) {
        rig_.note("the line is slow");
        line = {.latency = dice.between(0ms, 1500ms), .bytesPerFrame = dice.oneOf<std::size_t>({7, 100, 536, 1460})};
    } else {
        rig_.note("the line is good");
    }
}

} // namespace Simulation
