#pragma once

#include "Engine/Headless/Device.h"
#include "Protocol/Framer.h"
#include "Support/StandIn.h"
#include "server/Messages.h"

namespace Support {

/// A client that is nothing but the protocol, for testing the stand-in itself.
class BareClient {
public:
    using Event = Thrift::NetworkEvent;

    /// Connects and logs in.
    explicit BareClient(StandIn& server);

    /// Logs in on a new connection, which is subscribed to the main channel alone.
    Thrift::PlayerLoadResultData logIn(const std::string& restoreCode = {});

    /// Sends on the main channel unless the request names another. Gives the reply or the error, if one comes at once.
    Event ask(std::string_view type, Event request = {});
    void sendBytes(std::string_view bytes) { socket_->send(bytes); }

    /// Joins, and subscribes the round's channel.
    Thrift::GameJoinResultData join(Constants::Game_Types type = Constants::Game_Types::Normal);
    void subscribeRound();
    Event lay(const Server::Word& word);

    /// Takes the messages of this type that have arrived.
    std::vector<Event> take(std::string_view type);

    Server::Account& account() { return server_.account(device); }

    Engine::Device device;

private:
    StandIn& server_;
    std::unique_ptr<Engine::Socket> socket_;
    Protocol::Framer framer_;
    std::vector<Event> inbox_;
};

} // namespace Support
