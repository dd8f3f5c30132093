#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Desktop/TcpNetwork.h"
#include "Engine/Headless/Device.h"
#include "Libs/RelayboxLibrary.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

namespace {

/// The far end of a real connection, one client at a time.
class Peer {
public:
    Peer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        Engine::require(bind(listener_, generic, size) == 0 && listen(listener_, 1) == 0 &&
                            getsockname(listener_, generic, &size) == 0,
                        "Cannot listen on loopback.");
        port = ntohs(address.sin_port);
    }
    ~Peer() {
        hangUp();
        close(listener_);
    }

    void answer() { client_ = isReadable(listener_, 5s) ? accept(listener_, nullptr, nullptr) : -1; }
    void hangUp() { close(std::exchange(client_, -1)); }
    void write(std::string_view bytes) const { send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void read() {
        char bytes[1 << 16];
        if (isReadable(client_, 1ms))
            heard.append(bytes, std::max<ssize_t>(recv(client_, bytes, sizeof bytes, 0), 0));
    }

    std::uint16_t port = 0;
    std::string heard;

private:
    static bool isReadable(int descriptor, std::chrono::milliseconds timeout) {
        pollfd watched{.fd = descriptor, .events = POLLIN};
        return poll(&watched, 1, static_cast<int>(timeout.count())) == 1;
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int client_ = -1;
};

TEST(RelayboxLoopback, FramesAndReconnectsOverARealSocket) {
    Peer peer;
    Engine::TcpNetwork tcp;
    Engine::Device fakes;
    Engine::Runtime runtime({fakes.analytics, fakes.audio, fakes.clock, fakes.console, fakes.dialogs, fakes.files,
                             fakes.keyboard, fakes.localNotifications, tcp, fakes.push, fakes.system, fakes.vault},
                            {.content = {320, 568}}, 1);
    const auto runUntil = [&](const auto& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!isDone() && std::chrono::steady_clock::now() < deadline) {
            runtime.frame(1ms);
            peer.read();
        }
    };
    Engine::Scope scope(runtime);
    scope.listen([](const NetworkEventTypesData::Network_Reconnection& event) { event.customCallback(); });
    std::vector<std::string> received;
    Libs::RelayboxLibrary hub(runtime, [&](const std::string& text) { received.push_back(text); });

    ASSERT_TRUE(hub.connect("127.0.0.1", peer.port));
    peer.answer();
    peer.write("one__ZOV__tw");
    runUntil([&] { return !received.empty(); });
    peer.write("o__ZOV__cut");
    peer.hangUp();
    runUntil([&] { return hub.isDown(); });
    EXPECT_THAT(received, testing::ElementsAre("one", "two"));

    // More than a socket takes at once.
    const std::string large(6 << 20, 'x');
    hub.publish(large);
    hub.publish("last");
    runtime.frame(1s);
    peer.answer();
    runUntil([&] { return peer.heard.ends_with("last__ZOV__"); });
    EXPECT_TRUE(peer.heard == large + "__ZOV__last__ZOV__");
}

} // namespace
