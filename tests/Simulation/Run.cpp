#include "Simulation/Run.h"

#include "server/World.h"

namespace Simulation {

Run::Run(const Plan& plan, std::ostream* diary) : rig(plan, diary) {
    if (plan.hasBadNetwork)
        badNetwork_.emplace(rig);
    if (plan.hasHostileServer)
        hostileServer_.emplace(rig);
    rig.afterFrame = std::bind_front(&Run::afterFrame, this);
    player_.onRelease = std::bind_front(&Invariants::onRelease, &invariants_);
    rig.server.world().relay.onSend = std::bind_front(&Run::onSend, this);
    rig.client.start();
}

Run::~Run() {
    rig.server.world().relay.onSend = nullptr;
}

void Run::play(Engine::Duration length) {
    try {
        while (rig.now < length)
            player_.doAnything();
        if (!hostileServer_)
            expectWayOut();
        invariants_.checkWire();
    } catch (const Violation& violation) {
        const std::string report = "Seed " + std::to_string(rig.plan.seed) + " (" + rig.plan.summary() + ") after " +
                                   std::to_string(rig.now / 1s) + " s: " + violation.what() + ". The screen shows " +
                                   std::string(rig.client.sceneName()) + " " + std::string(rig.client.overlayName());
        throw Violation(report);
    }
}

void Run::onSend(Server::Outgoing& message) {
    if (hostileServer_)
        hostileServer_->onSend(message);
    if (badNetwork_)
        badNetwork_->onSend(message);
}

void Run::afterFrame(Engine::Duration elapsed) {
    if (rig.plan.paints && rig.dice.onceIn(500ms, elapsed))
        rig.client.paint();
    invariants_.checkFrame(elapsed);
    rig.client.addShownTo(reached);

    if (badNetwork_)
        badNetwork_->onFrame(elapsed);
    if (hostileServer_)
        hostileServer_->onFrame(elapsed);
    if (sendsNotices_ && rig.dice.onceIn(60s, elapsed))
        sendNotice();
}

/// The best of servers sends these at any moment.
void Run::sendNotice() {
    const int type = rig.dice.integer(1, 6);
    rig.note("the server sends a notice of type " + std::to_string(type));
    rig.server.notify(rig.client, Constants::In_Game_Notification_Type{type}, "خبر تازه", "https://example.com");
}

/// Wherever the run has left the player, a good network must be enough to get out, to the menu and from there to the
/// profile, which takes an answer from the server. The player restarts only where nothing else leads on.
void Run::expectWayOut() {
    rig.note("all is well from now on");
    if (badNetwork_)
        badNetwork_->heal();
    badNetwork_.reset();
    sendsNotices_ = false;

    const Engine::Duration limit = rig.now + 10min;
    for (bool hasBeenElsewhere = false; !hasBeenElsewhere || !rig.client.isOn<Scenes::ProfileScene>();) {
        if (rig.now > limit)
            throw Violation("The player is stuck");
        hasBeenElsewhere |= !rig.client.isOn<Scenes::ProfileScene>();
        player_.headForProfile();
    }
}

} // namespace Simulation
