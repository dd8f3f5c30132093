/*
 * Makes the server misbehave, with the rig's dice deciding when and how. onSend() remembers the
 * latest event of each type and may tamper with the message on its way out. onFrame() draws on
 * that memory to act unasked, so it does nothing until a first message has been sent.
 */
#include "Simulation/HostileServer.h"

#include "Data/Definitions/NetworkEventTypesData.h"
#include "Simulation/Mutation.h"
#include "server/Messages.h"

namespace Simulation {

void HostileServer::onSend(Server::Outgoing& message) {
    const std::string& type = message.event.type;
    // Stored before tamperWith() changes the event, so a later repeat starts from what the server
    // meant to send.
    lastSent_[type] = message.event;
    // A run whose every login fails would see nothing else.
    double malice = 0.3;
    if (type != NetworkEventTypesData::Player_Load)
        malice = rig_.isJinxed(type) ? 0.9 : malice_;
    if (rig_.dice.chance(malice))
        tamperWith(message);
}

void HostileServer::onFrame(Engine::Duration elapsed) {
    Dice& dice = rig_.dice;
    // The check for an empty map comes first because pick() needs at least one element. With a
    // malice of 0.05, something happens about once in 3 s / 0.05 = 60 s.
    if (lastSent_.empty() || !dice.onceIn(3s, elapsed) || !dice.chance(malice_))
        return;
    const auto& [type, event] = dice.pick(lastSent_);
    // This gives 80% repeats, 16% refusals and 4% bytes that are no message.
    if (dice.chance(0.8)) {
        rig_.note("the server repeats " + type);
        rig_.server.push(rig_.client, mutated(event, dice.oneOf({0.0, 0.1}), dice));
    } else if (dice.chance(0.8)) {
        rig_.note("the server will refuse " + type);
        rig_.server.refuseNext(type, absurdText(dice));
    } else {
        rig_.note("the server sends what is no message");
        rig_.server.pushBytes(rig_.client, Protocol::Framer::frame(absurdText(dice)));
    }
}

void HostileServer::tamperWith(Server::Outgoing& message) {
    Dice& dice = rig_.dice;
    const std::string type = message.event.type;
    const int trick = dice.integer(1, 16);
    if (trick == 1) {
        rig_.note("the server drops " + type);
        message.copies = 0;
    } else if (trick == 2) {
        rig_.note("the server sends an error for " + type);
        message.event = mutated(Server::errorMessage("نه", message.event.channel), 0.3, dice);
    } else if (trick <= 4) {
        rig_.note("the server delays " + type);
        message.delay += floor<Server::Duration>(dice.between(100ms, 20s));
    } else if (trick <= 6) {
        rig_.note("the server doubles " + type);
        message.copies = 2;
    } else {
        rig_.note("the server spoils " + type);
        message.event = mutated(message.event, dice.oneOf({0.03, 0.1, 0.3}), dice);
    }
}

} // namespace Simulation
