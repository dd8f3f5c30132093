#include "Engine/Desktop/TcpNetwork.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Engine {
namespace {

using Status = Socket::Status;

struct TcpNetworkTest : testing::Test {
    TcpNetwork network;
    std::uint16_t port = 0;
    std::unique_ptr<Socket> client;
    int peer = -1;

    void SetUp() override {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
                    getsockname(listener, generic, &size) == 0);
        port = ntohs(address.sin_port);
        client = network.connect("127.0.0.1", port, 5s).socket;
        ASSERT_TRUE(client);
        peer = accept(listener, nullptr, nullptr);
        close(listener);
    }
    void TearDown() override { hangUp(); }

    void hangUp() { close(std::exchange(peer, -1)); }

    template <class Step>
    static Status untilNotOpen(Step step) {
        Status status = Status::Open;
        for (int wait = 0; wait < 5000 && (status = step()) == Status::Open; ++wait)
            std::this_thread::sleep_for(1ms);
        return status;
    }
};

TEST_F(TcpNetworkTest, ARefusalComesWithItsReason) {
    const auto refused = network.connect("127.0.0.1", port, 5s);
    EXPECT_FALSE(refused.socket);
    EXPECT_NE(refused.error, "");
}

TEST_F(TcpNetworkTest, DeliversThePeersLastWordsBeforeItReportsTheClose) {
    std::string received;
    EXPECT_EQ(client->receive(received, 2), Status::Open);
    ASSERT_EQ(write(peer, "good\r\nbye", 9), 9);
    hangUp();
    EXPECT_EQ(untilNotOpen([&] { return client->receive(received, 2); }), Status::Closed);
    EXPECT_EQ(received, "good\r\nbye");
}

TEST_F(TcpNetworkTest, SendingToAPeerThatHasGoneIsNoSignal) {
    hangUp();
    EXPECT_EQ(untilNotOpen([&] { return client->send("hello").status; }), Status::Closed);
    EXPECT_FALSE(client->waitUntilWritable(5s));
}

TEST_F(TcpNetworkTest, AFullQueueCutsSendsShortAndEveryAcceptedByteArrives) {
    std::string block(100'000, 'x');
    std::size_t underWay = 0;
    while (client->waitUntilWritable(50ms))
        underWay += client->send(block).bytes;
    const Socket::Sent overflow = client->send(block);
    EXPECT_EQ(overflow.status, Status::Open);
    EXPECT_EQ(overflow.bytes, 0U);

    std::string unused;
    untilNotOpen([&] {
        underWay -= std::max<ssize_t>(recv(peer, block.data(), block.size(), MSG_DONTWAIT), 0);
        return underWay == 0 ? Status::Closed : client->receive(unused, 1);
    });
    EXPECT_EQ(underWay, 0U);
}

} // namespace
} // namespace Engine
