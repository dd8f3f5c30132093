#include "Engine/Desktop/TcpNetwork.h"

#include "Support/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

using Status = Socket::Status;

struct TcpNetworkTest : testing::Test {
    TcpNetwork network;
    Support::LoopbackPeer peer;
    std::unique_ptr<Socket> client = network.connect("127.0.0.1", peer.port, 5s).socket;

    void SetUp() override {
        ASSERT_TRUE(client);
        peer.answer();
        peer.stopListening();
    }

    template <class Step>
    static Status untilNotOpen(Step step) {
        Status status = Status::Open;
        for (int wait = 0; wait < 5000 && (status = step()) == Status::Open; ++wait)
            std::this_thread::sleep_for(1ms);
        return status;
    }
};

TEST_F(TcpNetworkTest, ARefusalComesWithItsReason) {
    const auto refused = network.connect("127.0.0.1", peer.port, 5s);
    EXPECT_FALSE(refused.socket);
    EXPECT_NE(refused.error, "");
}

TEST_F(TcpNetworkTest, DeliversThePeersLastWordsBeforeItReportsTheClose) {
    std::string received;
    EXPECT_EQ(client->receive(received, 2), Status::Open);
    peer.write("good\r\nbye");
    peer.hangUp();
    EXPECT_EQ(untilNotOpen([&] { return client->receive(received, 2); }), Status::Closed);
    EXPECT_EQ(received, "good\r\nbye");
}

TEST_F(TcpNetworkTest, SendingToAPeerThatHasGoneIsNoSignal) {
    peer.hangUp();
    EXPECT_EQ(untilNotOpen([&] { return client->send("hello").status; }), Status::Closed);
    EXPECT_FALSE(client->waitUntilWritable(5s));
}

TEST_F(TcpNetworkTest, AFullQueueCutsSendsShortAndEveryAcceptedByteArrives) {
    const std::string block(100'000, 'x');
    std::size_t underWay = 0;
    while (client->waitUntilWritable(50ms))
        underWay += client->send(block).bytes;
    const Socket::Sent overflow = client->send(block);
    EXPECT_EQ(overflow.status, Status::Open);
    EXPECT_EQ(overflow.bytes, 0U);

    std::string unused;
    untilNotOpen([&] {
        underWay -= peer.read().size();
        return underWay == 0 ? Status::Closed : client->receive(unused, 1);
    });
    EXPECT_EQ(underWay, 0U);
}

} // namespace
} // namespace Engine
