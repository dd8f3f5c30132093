/*
 * Keeps the open connections and brings events to them as framed bytes. notify and sendOrHold
 * choose a player's sessions, and both end in send, which checks the subscription and fills the
 * session's output or the delayed queue. Delays count from the time last given to advanceTo, which
 * also lets out what is due. Round messages that no session hears wait in held_, by player, until
 * releaseHeld.
 */
#include "server/Relay.h"

#include "Data/Definitions/Constants.h"

#include <algorithm>
#include <utility>

namespace Server {

Session& Relay::open() {
    ++lastId_;
    return sessions_[lastId_] = {.id = lastId_};
}

bool Relay::isOnline(PlayerId player) const {
    return std::ranges::any_of(sessions_, [&](const auto& entry) { return entry.second.player == player; });
}

void Relay::send(Session& session, Outgoing message) {
    if (!session.channels.contains(message.event.channel))
        return;
    // The hook runs before framing, so its changes reach the bytes, the delay and the number of
    // copies; 0 copies drops the message.
    if (onSend)
        onSend(message);
    const std::string bytes = Protocol::Framer::frame(Protocol::writeEnvelope(message.event));
    for (int copy = 0; copy < message.copies; ++copy) {
        if (message.delay > Duration::zero())
            delayed_.insert({now_ + message.delay, {session.id, bytes}});
        else
            session.output += bytes;
    }
}

void Relay::notify(PlayerId player, Outgoing message) {
    const std::string own = std::string(Constants::Main_Subscription_Channel_Prefix) + std::to_string(player);
    for (auto& [id, session] : sessions_) {
        if (session.player != player)
            continue;
        // A client that has not subscribed to its main channel yet is reached on the channel it
        // logged in with.
        message.event.__set_channel(session.channels.contains(own) ? own : session.loginChannel);
        send(session, message);
    }
}

void Relay::sendOrHold(PlayerId player, const Thrift::NetworkEvent& event) {
    bool isHeard = false;
    for (auto& [id, session] : sessions_) {
        if (session.player == player && session.channels.contains(event.channel)) {
            send(session, {event});
            isHeard = true;
        }
    }
    if (!isHeard)
        held_[player].push_back(event);
}

void Relay::releaseHeld(Session& session) {
    // The list is emptied before the loop because sendOrHold may append to it again. Events still
    // unheard are held anew in their old order.
    for (const Thrift::NetworkEvent& event : std::exchange(held_[session.player], {}))
        sendOrHold(session.player, event);
}

void Relay::advanceTo(Time now) {
    now_ = now;
    while (!delayed_.empty() && delayed_.begin()->first <= now) {
        const auto [id, bytes] = delayed_.extract(delayed_.begin()).mapped();
        // The connection may have closed during the delay, and session() would throw for it.
        if (sessions_.contains(id))
            session(id).output += bytes;
    }
}

} // namespace Server
