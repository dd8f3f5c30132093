#include "Libs/RelayboxLibrary.h"

#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Headless/Device.h"
#include "Support/WireTap.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RelayboxLibrary : public testing::Test {
protected:
    RelayboxLibrary() {
        scope.listen([this](const NetworkEventTypesData::Network_Reconnection& event) {
            ++reconnections;
            loggedIn = event.customCallback;
        });
        scope.on<NetworkEventTypesData::Network_Error>([this] { ++errors; });
        hub.connect("relay", 6000);
    }

    Engine::FakeConnection& wire() { return *device.network.connections.back(); }
    std::vector<std::string> written() { return Support::takeWritten(wire()); }

    /// Expects the next attempt to connect after just this long.
    void expectAttemptAfter(std::chrono::milliseconds delay) {
        const int before = device.network.attempts;
        device.advance(delay - 1ms);
        EXPECT_EQ(device.network.attempts, before);
        device.advance(1ms);
        EXPECT_EQ(device.network.attempts, before + 1);
    }

    Engine::Device device;
    Engine::Scope scope{device.boot()};
    std::vector<std::string> received;
    std::function<void(const std::string&)> onMessage = [](const auto&) {};
    Libs::RelayboxLibrary hub{device.runtime(), [this](const std::string& text) {
                                  received.push_back(text);
                                  onMessage(text);
                              }};
    int reconnections = 0;
    int errors = 0;
    std::function<void()> loggedIn;
};

TEST_F(RelayboxLibrary, HandsOnEachMessageInTheFrameThatCompletesItAfterWhatTheOneBeforePutOff) {
    onMessage = [this](const std::string& text) { scope.post([this, text] { received.push_back("after " + text); }); };
    wire().toClient = "secret__ZO";
    device.frame();
    EXPECT_THAT(received, IsEmpty());

    wire().toClient = "V__b__ZOV__c";
    device.frame();
    EXPECT_THAT(received, ElementsAre("secret", "after secret", "b", "after b"));
    EXPECT_THAT(device.console.lines, Each(Not(testing::HasSubstr("secret"))));
}

TEST_F(RelayboxLibrary, AHandlerThatThrowsLosesNoOtherMessage) {
    onMessage = [](const std::string& text) { Engine::require(text != "a", "failed"); };
    wire().toClient = "a__ZOV__b__ZOV__";
    device.frame();
    device.frame();
    EXPECT_THAT(received, ElementsAre("a", "b"));
}

TEST_F(RelayboxLibrary, PublicationsAfterALossShareOneReconnectionAndGoOutOnceInOrderAfterTheLogin) {
    hub.subscribeTo("P1", {});
    hub.subscribeTo("G1", {});
    wire().toClient = "whole__ZOV__par";
    wire().isClosedByServer = true;
    EXPECT_FALSE(hub.publish("a"));
    hub.publish("b");
    hub.unsubscribeFrom("G1");
    EXPECT_FALSE(hub.subscribeTo("G2", {}));

    expectAttemptAfter(1s);
    hub.publish("c");
    EXPECT_THAT(written(), ElementsAre("channel_subscribe G2", "channel_subscribe P1"));

    loggedIn();
    loggedIn();
    wire().toClient = "new__ZOV__";
    device.advance(20s);
    EXPECT_THAT(written(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(received, ElementsAre("whole", "new"));
    EXPECT_EQ(reconnections, 1);
}

TEST_F(RelayboxLibrary, GivesUpAfterThreeAttemptsAndCountsAnewAfterASuccess) {
    const auto loseConnection = [this] {
        wire().isClosedByServer = true;
        device.network.isReachable = false;
        hub.publish("a");
    };
    loseConnection();
    expectAttemptAfter(1s);
    device.network.isReachable = true;
    expectAttemptAfter(2s);
    loggedIn();

    loseConnection();
    for (const auto delay : {1s, 2s, 3s})
        expectAttemptAfter(delay);
    device.advance(10s);
    EXPECT_EQ(device.network.attempts, 6);
    EXPECT_EQ(errors, 1);

    hub.publish("b");
    expectAttemptAfter(4s);
    EXPECT_EQ(errors, 2);
}

TEST_F(RelayboxLibrary, APublicationIsDroppedAfterThreeRetriesWhetherTheLoginIsCutOrIgnored) {
    wire().isClosedByServer = true;
    hub.publish("a");
    device.advance(1s);
    wire().isClosedByServer = true;
    device.advance(60s);
    EXPECT_EQ(reconnections, 3);
    EXPECT_TRUE(hub.isDown());
}

TEST_F(RelayboxLibrary, TheRestOfAPartlyTakenSendGoesFirstOrTheWholeAgainAfterALoss) {
    wire().sendCapacity = 4;
    hub.publish("first");
    hub.publish("second");
    wire().sendCapacity = 20;
    device.frame();
    EXPECT_THAT(written(), ElementsAre("first"));

    wire().isClosedByServer = true;
    device.advance(1100ms);
    loggedIn();
    EXPECT_THAT(written(), ElementsAre("second"));
}

TEST_F(RelayboxLibrary, EachPublicationTellsOnceOnWhichConnectionAndInWhatPlaceItWasWhollyWritten) {
    std::vector<std::string> told;
    const auto tell = [&told](const std::string& name) {
        return [&told, name](const std::optional<Libs::RelayboxLibrary::Written>& written) {
            told.push_back(name +
                           (written ? " " + std::to_string(written->connection) + "/" + std::to_string(written->ordinal)
                                    : " given up"));
        };
    };
    wire().sendCapacity = 4;
    hub.publish("first", tell("first"));
    hub.publish("second", tell("second"));
    wire().sendCapacity = 20;
    device.frame();
    wire().isClosedByServer = true;
    device.advance(1100ms);
    hub.publish("held", tell("held"));
    EXPECT_THAT(told, ElementsAre("first 1/1"));
    loggedIn();

    wire().isClosedByServer = true;
    device.network.isReachable = false;
    hub.publish("doomed", tell("doomed"));
    device.advance(10s);
    EXPECT_THAT(told, ElementsAre("first 1/1", "second 2/2", "held 2/3", "doomed given up"));
}

TEST_F(RelayboxLibrary, ASendThatFailsForAnotherReasonIsNotRetried) {
    wire().failsSends = true;
    EXPECT_FALSE(hub.publish("a"));
    wire().failsSends = false;
    device.advance(2s);
    EXPECT_TRUE(hub.publish("b"));
    EXPECT_THAT(written(), ElementsAre("b"));
}

TEST_F(RelayboxLibrary, AFloodWithoutADelimiterIsALostConnection) {
    wire().toClient = std::string(9 << 20, 'x');
    device.frame();
    EXPECT_TRUE(wire().isClosedByClient);
    hub.publish("a");
    expectAttemptAfter(1s);
}

} // namespace
