/*
 * Runs a TcpNetwork client against a loopback peer in the same process and checks how refusals,
 * closes, full queues and news of activity reach the caller. The fixture connects while its
 * members are built, then has the peer answer and stop listening, so a test body starts with one
 * live connection and a port that turns others away. Bytes and closes take a moment to cross, so
 * the tests poll with short sleeps and a limit on the number of turns.
 */
#include "Engine/Desktop/TcpNetwork.h"

#include "Support/LoopbackPeer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

using Status = Socket::Status;

struct TcpNetworkTest : testing::Test {
    TcpNetwork network;
    Support::LoopbackPeer peer;
    // Relies on the order of the members: the peer needs its port before the client can connect to
    // it.
    std::unique_ptr<Socket> client = network.connect("127.0.0.1", peer.port, 5s).socket;

    void SetUp() override {
        ASSERT_TRUE(client);
        peer.answer();
        peer.stopListening();
    }

    // Gives the first status other than Open. After 5000 turns of about a millisecond it gives up,
    // and the result is then still Open.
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
    // Reads append to one string, so a close reported too early would leave it short of these nine
    // bytes.
    peer.write("good\r\nbye");
    peer.hangUp();
    EXPECT_EQ(untilNotOpen([&] { return client->receive(received, 2); }), Status::Closed);
    EXPECT_EQ(received, "good\r\nbye");
}

TEST_F(TcpNetworkTest, SendingToAPeerThatHasGoneIsNoSignal) {
    peer.hangUp();
    // The first sends after the hang-up may still be accepted, hence the loop. On POSIX systems a
    // write to a closed connection can raise SIGPIPE, which by default would end the process
    // before any status came back.
    EXPECT_EQ(untilNotOpen([&] { return client->send("hello").status; }), Status::Closed);
    EXPECT_FALSE(client->waitUntilWritable(5s));
}

TEST_F(TcpNetworkTest, AFullQueueCutsSendsShortAndEveryAcceptedByteArrives) {
    const std::string block(100'000, 'x');
    std::size_t underWay = 0;
    // Ends once 50 ms pass without room. The sum counts what was accepted, which may be less than
    // a whole block per send.
    while (client->waitUntilWritable(50ms))
        underWay += client->send(block).bytes;
    const Socket::Sent overflow = client->send(block);
    EXPECT_EQ(overflow.status, Status::Open);
    EXPECT_EQ(overflow.bytes, 0U);

    std::string unused;
    // Closed is just the way out of the loop once the peer has read everything. The client is
    // asked for its status only while bytes are outstanding, so a lost connection also ends the
    // loop, with underWay above 0.
    untilNotOpen([&] {
        underWay -= peer.read().size();
        return underWay == 0 ? Status::Closed : client->receive(unused, 1);
    });
    EXPECT_EQ(underWay, 0U);
}

/// A host whose frames sleep is woken by its event loop, and reads nothing until then.
TEST(TcpNetworkActivityTest, TellsWhenThereIsSomethingToReadAndWhenThePeerHasGone) {
    // Declared before the network because the callback refers to it.
    int activity = 0;
    TcpNetwork network([&activity] { ++activity; });
    Support::LoopbackPeer peer;
    const std::unique_ptr<Socket> client = network.connect("127.0.0.1", peer.port, 5s).socket;
    ASSERT_TRUE(client);
    peer.answer();
    const auto untilActive = [&activity] {
        activity = 0;
        for (int turn = 0; turn < 5000 && activity == 0; ++turn) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(1ms);
        }
        return activity > 0;
    };

    peer.write("word");
    EXPECT_TRUE(untilActive());
    std::string received;
    EXPECT_EQ(client->receive(received, 100), Status::Open);
    EXPECT_EQ(received, "word");
    // Nothing more has come, so the event loop turns without a word.
    activity = 0;
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(activity, 0);

    peer.hangUp();
    EXPECT_TRUE(untilActive());
}

} // namespace
} // namespace Engine
