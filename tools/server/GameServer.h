#pragma once

#include "server/World.h"

namespace Server {

/// The stand-in without its sockets and its clock: connections are fed bytes and yield bytes, and time is told to it.
class GameServer {
public:
    GameServer(const Settings& settings, const Libs::Trie& dictionary, Time now, Accounts accounts = {});

    /// Sees every readable message before it is served, and may throw a Refusal in place of serving it.
    std::function<void(const Thrift::NetworkEvent&)> onRequest;

    ConnectionId connect() { return world_.relay.open().id; }
    void disconnect(ConnectionId connection) { world_.relay.close(connection); }

    /// Serves the messages that these bytes complete. False if the connection is beyond saving and should be closed.
    bool receive(ConnectionId connection, std::string_view bytes);

    /// What has come up for the connection since the last call.
    std::string takeOutput(ConnectionId connection);

    void advanceTo(Time now);

    World& world() { return world_; }

private:
    void serve(Session& session, const Thrift::NetworkEvent& request);

    World world_;
};

} // namespace Server
