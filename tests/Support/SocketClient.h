#pragma once

#include "Protocol/Framer.h"
#include "server/Messages.h"

#include <chrono>
#include <cstdint>
#include <string_view>

namespace Support {

/// A client of a real stand-in on loopback, through plain sockets and nothing but the protocol.
class SocketClient {
public:
    using Event = Thrift::NetworkEvent;

    /// A receive buffer of some bytes, rather than the system's, keeps less of what the client does not read.
    explicit SocketClient(std::uint16_t port, int receiveBuffer = 0);
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    /// Sends on the main channel unless the request names another. False once the server has let the client go.
    bool send(std::string_view type, Event request = {});
    /// Sends, and gives the reply or the error. Throws if neither comes in time.
    Event ask(std::string_view type, Event request = {});
    /// Subscribes the main channel and logs in to the device's account, made now if there is none.
    Thrift::PlayerLoadResultData logIn(const std::string& deviceId);
    static Event loginRequest(const std::string& deviceId);

    /// Reads and drops what comes, until the server closes the connection. False if it does not close it in time.
    bool isClosedWithin(std::chrono::milliseconds limit);

private:
    int socket_;
    Protocol::Framer framer_;
};

} // namespace Support
