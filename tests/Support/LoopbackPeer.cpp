/*
 * Plays the server's end of one TCP connection with plain sockets. The constructor listens,
 * answer() accepts the client, and write() and read() then work on that client until hangUp().
 * Waiting for a client or for bytes is bounded by poll.
 */
#include "Support/LoopbackPeer.h"

#include "Engine/Core/Require.h"

#include <algorithm>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace Support {
namespace {

using namespace std::chrono_literals;

bool isReadable(int descriptor, std::chrono::milliseconds timeout) {
    pollfd watched{.fd = descriptor, .events = POLLIN};
    return poll(&watched, 1, static_cast<int>(timeout.count())) == 1;
}

void closeIfOpen(int& descriptor) {
    // The descriptor becomes -1, so a second call does nothing and the destructor can follow an
    // earlier hangUp() or stopListening().
    if (descriptor >= 0)
        close(std::exchange(descriptor, -1));
}

} // namespace

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at zero, which lets the system pick a free one. getsockname() then writes
    // the choice into this same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    Engine::require(listener_ >= 0 && bind(listener_, generic, size) == 0 && listen(listener_, 1) == 0 &&
                        getsockname(listener_, generic, &size) == 0,
                    "Cannot listen on loopback.");
    port = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    hangUp();
    stopListening();
}

void LoopbackPeer::answer() {
    client_ = isReadable(listener_, 5s) ? accept(listener_, nullptr, nullptr) : -1;
}

void LoopbackPeer::hangUp() {
    closeIfOpen(client_);
}

void LoopbackPeer::stopListening() {
    closeIfOpen(listener_);
}

void LoopbackPeer::write(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise SIGPIPE
    // and end the test process.
    send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string LoopbackPeer::read() const {
    if (!isReadable(client_, 1ms))
        return {};
    std::string bytes(1 << 16, '\0');
    // recv() gives 0 at the end of the stream and -1 on failure, and both become an empty string.
    bytes.resize(std::max<ssize_t>(recv(client_, bytes.data(), bytes.size(), 0), 0));
    return bytes;
}

} // namespace Support
