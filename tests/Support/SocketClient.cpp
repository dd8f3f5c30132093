#include "Support/SocketClient.h"

#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Core/Require.h"
#include "Support/Program.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Support {

namespace Type = NetworkEventTypesData;
using Clock = std::chrono::steady_clock;

SocketClient::SocketClient(std::uint16_t port, int receiveBuffer) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    Engine::require(socket_ >= 0, "Cannot make a socket.");
    // The buffer must be set before connecting, because TCP agrees on its window scaling during
    // the handshake.
    if (receiveBuffer > 0)
        setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // A server that stops reading must not hold the test for ever.
    const timeval patience{.tv_sec = 10};
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    Engine::require(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
                    "Cannot connect to the stand-in.");
}

SocketClient::~SocketClient() {
    close(socket_);
}

bool SocketClient::send(std::string_view type, Event request) {
    request.__set_type(std::string(type));
    if (request.channel.empty())
        request.__set_channel(std::string(Constants::Players_Default_Channel));
    const std::string bytes = Protocol::Framer::frame(Protocol::writeEnvelope(request));
    // The system may take only part of the bytes at once. If it takes 600 of 1000, the next turn
    // offers the remaining 400.
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t written = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // Reached when the connection is gone and also when the send limit runs out. Part of the
        // message may have been sent by then.
        if (written <= 0)
            return false;
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

SocketClient::Event SocketClient::ask(std::string_view type, Event request) {
    Engine::require(send(type, std::move(request)), "The stand-in has closed the connection.");
    const Clock::time_point end = Clock::now() + Tests::patience;
    while (Clock::now() < end) {
        pollfd watched{.fd = socket_, .events = POLLIN};
        std::string bytes(1 << 16, '\0');
        // The short poll leads back to the check of the time, so the deadline is overrun by a
        // tenth of a second at most.
        if (poll(&watched, 1, 100) != 1)
            continue;
        const ssize_t received = recv(socket_, bytes.data(), bytes.size(), 0);
        Engine::require(received > 0, "The stand-in has closed the connection.");
        bytes.resize(static_cast<std::size_t>(received));
        // One read can hold several messages or only a piece of one, so the framer is kept from
        // one read to the next.
        for (const std::string& text : framer_.feed(bytes))
            if (Event event = Protocol::readEnvelope(text); event.type == type || event.type == Type::Error)
                return event;
    }
    throw std::runtime_error("The stand-in has not answered.");
}

Thrift::PlayerLoadResultData SocketClient::logIn(const std::string& deviceId) {
    // No reply is awaited here. If one comes, the ask() below passes over it, as its type is
    // another.
    send(Type::Subscribe);
    return ask(Type::Player_Load, loginRequest(deviceId)).playerLoadResultData;
}

SocketClient::Event SocketClient::loginRequest(const std::string& deviceId) {
    Event request;
    request.__isset.playerLoadRequestData = true;
    request.playerLoadRequestData.__set_udid(deviceId);
    return request;
}

bool SocketClient::isClosedWithin(std::chrono::milliseconds limit) {
    const Clock::time_point end = Clock::now() + limit;
    std::string bytes(1 << 16, '\0');
    for (pollfd watched{.fd = socket_, .events = POLLIN}; Clock::now() < end;) {
        // recv() gives 0 when the server closes in order and -1 when the connection is reset, and
        // both count as closed.
        if (poll(&watched, 1, 100) == 1 && recv(socket_, bytes.data(), bytes.size(), 0) <= 0)
            return true;
    }
    return false;
}

} // namespace Support
