#pragma once

#include "Protocol/Envelope.h"
#include "Protocol/Framer.h"
#include "server/Account.h"
#include "server/Settings.h"

#include <functional>

namespace Server {

using ConnectionId = int;

/// One client's connection.
struct Session {
    ConnectionId id = 0;
    PlayerId player = 0; ///< 0 until it has logged in.
    std::string loginChannel;
    std::set<std::string> channels;
    Protocol::Framer framer;
    std::string output; ///< Bytes that wait to be taken to the client.
};

/// A message on its way to one connection.
struct Outgoing {
    Thrift::NetworkEvent event;
    Duration delay{0};
    int copies = 1;
};

/// Knows the connections and their subscriptions, and delivers messages to those for whom they are meant.
/// A connection only ever gets messages on channels that it has subscribed.
class Relay {
public:
    /// Sees every message before it leaves, and may change it.
    std::function<void(Outgoing&)> onSend;

    Session& open();
    void close(ConnectionId id) { sessions_.erase(id); }
    Session& session(ConnectionId id) { return sessions_.at(id); }
    [[nodiscard]] bool isOnline(PlayerId player) const;

    void send(Session& session, Outgoing message);

    /// Sends on the player's main channel. It is lost if the player is away.
    void notify(PlayerId player, Outgoing message);

    /// Sends a round's message. If the player is not listening (not subscribed yet, or reconnecting), it is held.
    void sendOrHold(PlayerId player, const Thrift::NetworkEvent& event);
    void releaseHeld(Session& session);
    void forgetHeld(PlayerId player) { held_.erase(player); }

    /// Lets out the delayed messages that are due.
    void advanceTo(Time now);

private:
    std::map<ConnectionId, Session> sessions_;
    ConnectionId lastId_ = 0;
    std::map<PlayerId, std::vector<Thrift::NetworkEvent>> held_;
    std::multimap<Time, std::pair<ConnectionId, std::string>> delayed_;
    Time now_;
};

} // namespace Server
