/*
 * Drives the NetworkManager over a fake connection, where a test reads what the client wrote and
 * feeds it the server's bytes. The fixture connects in its constructor, serves as the Alerts
 * itself and collects alerts and callback names. Two scopes own the requests: app, which stays,
 * and screen, which tests clear to play a closed screen. Most cases turn on when a connection is
 * lost, before or after a request was written, and on what the player then sees: a repeat, an
 * alert or the activity indicator going off.
 */
#include "Managers/NetworkManager.h"

#include "Data/Settings.h"
#include "Engine/Headless/Device.h"
#include "Managers/Alerts.h"
#include "Models/PlayerModel.h"
#include "Support/WireTap.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Field 11 carries the type and 12 the channel; the payload must be a complete member without a
// comma at its end. The marker closes a message, so several can be joined into one delivery.
std::string message(const std::string& type, const std::string& channel, const std::string& payload) {
    return R"({"11":{"str":")" + type + R"("},"12":{"str":")" + channel + R"("},)" + payload + "}__ZOV__";
}

std::string loginReply(const std::string& channel) {
    return message("player_load", channel,
                   R"("19":{"rec":{"41":{"rec":{"33":{"i32":0},"34":{"i32":1},"35":{"i32":0},"36":{"str":"r"},)"
                   R"("37":{"i32":0},"315":{"i32":0}}}}})");
}

std::string jumpReply(const std::string& channel = "server") {
    return message("game_jump", channel, R"("115":{"rec":{"151":{"rec":{}}}})");
}

// Comes on a channel that no test subscribes to and names no request, so the client has to take it
// for whatever is outstanding.
std::string refusal() {
    return message("error", "G9", R"("17":{"rec":{"52":{"str":"no"}}})");
}

class NetworkManager : public testing::Test, public Managers::Alerts {
protected:
    NetworkManager() {
        // An alert's button leads here after a lost connection, so it has to be set before
        // anything can fail.
        network.connection().setRestartAction([this] { connect(); });
        connect();
        // Takes the first subscription off the record, so that tests see only what they cause.
        written();
    }

    void showAlertOverlay(Data::AlertOverlayParams params) override { alerts.push_back(std::move(params)); }

    void connect() {
        const auto subscribe = [this] {
            // Asks for the channel name anew on each connection, as it changes from "server" to
            // the player's own.
            network.subscribe(app, network.mainSubscriptionChannelName(),
                              [this](const auto& received) { network.passToSuccessCallback(received); });
        };
        network.initConnection(subscribe, [this] { network.connection().onNetworkError(); });
    }

    // The newest connection. After a reconnect this is another object, so a test that needs the
    // old one must keep a reference.
    Engine::FakeConnection& wire() { return *device.network.connections.back(); }
    std::vector<std::string> written() { return Support::takeWritten(wire()); }
    void receive(const std::string& bytes) {
        // The bytes are only handled in a frame, so one is run at once.
        wire().toClient += bytes;
        device.frame();
    }

    /// A callback that notes its name.
    auto note(std::string name) {
        // Takes any reply type, so one helper serves every request.
        return [this, name = std::move(name)](const auto&) { calls.push_back(name); };
    }
    void jump() { network.request(screen, Requests::GameJump{"7"}, note("jumped")); }
    bool isWaiting() const { return device.runtime().isActivityIndicatorOn(); }

    Engine::Device device;
    // Boots the device, so it has to stand before the members that ask for the runtime.
    Engine::Scope app{device.boot()};
    Engine::Scope screen{device.runtime()};
    Data::Settings settings;
    Models::PlayerModel player{device.system.info(), settings._storeId};
    Models::SettingsModel::Storage storage{device.runtime().services()};
    Managers::NetworkManager network{device.runtime(), settings, storage, *this, player};
    std::vector<Data::AlertOverlayParams> alerts;
    std::vector<std::string> calls;
};

TEST_F(NetworkManager, TheFirstLoginMovesFromServerToThePlayersChannel) {
    EXPECT_EQ(device.network.lastAddress, "127.0.0.1:6000");
    EXPECT_THAT(device.files.documents["settings.txt"], HasSubstr(R"("server")"));

    network.updateMainSubscription("P42");
    // Ignored, because the player already has a channel: there is no second subscription, and the
    // reply on P43 goes unheard below. "server" is still listened to beside P42.
    network.updateMainSubscription("P43");
    jump();
    EXPECT_THAT(written(), ElementsAre("channel_subscribe P42", "game_jump P42"));
    receive(jumpReply("P42") + jumpReply("server") + jumpReply("P43"));
    EXPECT_THAT(calls, ElementsAre("jumped", "jumped"));
}

TEST_F(NetworkManager, ARestoredAccountGetsItsOwnChannelAlsoThroughANewConnection) {
    network.updateMainSubscription("P42");
    // Puts the name into the saved settings, from which the next connection takes its channel.
    device.files.documents["settings.txt"] = R"({"subscriptionChannelName":"P42"})";
    connect();
    network.resetMainSubscription();
    EXPECT_THAT(written(), ElementsAre("channel_subscribe P42", "channel_unsubscribe P42"));
    EXPECT_THAT(device.files.documents["settings.txt"], Not(HasSubstr("P42")));

    connect();
    network.updateMainSubscription("P7");
    EXPECT_THAT(written(), ElementsAre("channel_subscribe server", "channel_subscribe P7"));
}

TEST_F(NetworkManager, EachTypeHasOneSuccessCallbackAndAllShareOneForFailure) {
    network.send(screen, Requests::GameJump{"7"}, note("first"), note("first failed"));
    // Replaces both callbacks of the first request. The third send has none and leaves these in
    // place.
    network.send(screen, Requests::GameJump{"7"}, note("second"), note("second failed"));
    network.send(Requests::GameJump{"7"});
    EXPECT_FALSE(isWaiting());

    // The success callback stays for later replies, but the one for failure is used up by the
    // first refusal; the second refusal causes neither a call nor an alert.
    receive(jumpReply() + message("bootstrap", "server", R"("13":{"i32":1})") + jumpReply() + refusal() + refusal());
    EXPECT_THAT(calls, ElementsAre("second", "second", "second failed"));
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(NetworkManager, TheIndicatorGoesOffHoweverARequestEnds) {
    app.on<NetworkEventTypesData::Thrift_Unhandled_Error>([this] { calls.emplace_back("syntax error"); });
    app.listen([this](const Engine::UnhandledError&) { calls.emplace_back("report"); });
    // In turn a reply, a refusal, text that is no message, and a well-formed reply that lacks the
    // record it should hold.
    for (const std::string& answer : {jumpReply(), refusal(), std::string("<html>__ZOV__"),
                                      message("game_jump", "server", R"("115":{"rec":{}})")}) {
        jump();
        device.frame();
        EXPECT_TRUE(isWaiting());
        receive(answer);
        EXPECT_FALSE(isWaiting()) << answer;
    }
    EXPECT_THAT(calls, ElementsAre("jumped", "syntax error", "report"));
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].contentText, "no");
}

TEST_F(NetworkManager, AWaitInTheBackgroundShowsNoIndicatorAndHearsOnceThatItsAnswerCannotCome) {
    const auto buy = [this] {
        network.sendAwaited(app, screen, Requests::GameJump{"7"}, note("jumped"), {},
                            [this] { calls.emplace_back("lost"); });
        device.frame();
        EXPECT_FALSE(isWaiting());
    };
    buy();
    receive(jumpReply());
    buy();
    receive(refusal()); // Whichever request it was about.
    buy();
    // The request is already written, so its answer is lost with the connection. Five seconds
    // leave room for a second report, which must not come.
    wire().isClosedByServer = true;
    device.advance(5s);
    EXPECT_THAT(calls, ElementsAre("jumped", "lost", "lost"));
}

TEST_F(NetworkManager, AWaitInTheBackgroundDoesNotKeepTheIndicatorOnAfterTheOnesThatShowIt) {
    network.sendAwaited(app, screen, Requests::GameBoostScore{"7"}, note("boosted"), {},
                        [this] { calls.emplace_back("lost"); });
    jump();
    device.frame();
    EXPECT_TRUE(isWaiting());
    // The boost is still unanswered, but it was sent without an indicator and must not hold up the
    // one that the jump switched on.
    receive(jumpReply());
    EXPECT_FALSE(isWaiting());
    EXPECT_THAT(calls, ElementsAre("jumped"));
}

TEST_F(NetworkManager, AGoneOwnerHearsNothingAndLeavesNoIndicatorOn) {
    jump();
    // The screen goes before its answer arrives. Even the refusal raises no alert then.
    screen.clear();
    device.frame();
    EXPECT_FALSE(isWaiting());
    receive(jumpReply() + refusal());
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(NetworkManager, AChannelKeepsItsFirstHandlerWhileThatOnesOwnerLives) {
    network.subscribe(screen, "G7", note("first"));
    // Not kept for later either: once the first owner is gone, the next message on G7 reaches
    // nobody, until "third" subscribes.
    network.subscribe(app, "G7", note("second"));
    receive(jumpReply("G7"));
    screen.clear();
    receive(jumpReply("G7"));
    network.subscribe(screen, "G7", note("third"));
    receive(jumpReply("G7"));
    network.unsubscribe("G7");
    receive(jumpReply("G7"));
    EXPECT_THAT(calls, ElementsAre("first", "third"));
}

TEST_F(NetworkManager, ALostPurchaseGoesOutOnceAfterOneSilentLogin) {
    connect();
    network.send(app, Requests::PlayerLoad{}, note("logged in"));
    receive(loginReply("server"));
    // Set only after the first login, so the silent one has to use the key as it is now.
    player.restoreKey = "the-key";

    wire().isClosedByServer = true;
    jump();
    device.advance(1s);
    // Has to come before written(), which empties what was sent.
    EXPECT_THAT(wire().toServer, HasSubstr("the-key"));
    // The jump is held back here, since the new connection has no logged-in player until the reply
    // below.
    EXPECT_THAT(written(), ElementsAre("channel_subscribe server", "player_load server"));

    receive(loginReply("server"));
    EXPECT_THAT(written(), ElementsAre("game_jump server"));
    EXPECT_TRUE(isWaiting());
    receive(jumpReply());
    EXPECT_THAT(calls, ElementsAre("logged in", "jumped"));

    // A further login reply must not send the jump a second time.
    receive(loginReply("server"));
    EXPECT_THAT(written(), IsEmpty());
}

TEST_F(NetworkManager, ALostLoginIsSentOnceAndCompletes) {
    wire().isClosedByServer = true;
    // A lost login needs no silent login ahead of it: it goes out again by itself, and only once.
    network.send(app, Requests::PlayerLoad{}, note("logged in"));
    device.advance(1s);
    receive(loginReply("server"));
    device.advance(30s);
    EXPECT_THAT(written(), ElementsAre("channel_subscribe server", "player_load server"));
    EXPECT_THAT(calls, ElementsAre("logged in"));
}

TEST_F(NetworkManager, ARefusedLoginFailsTheLostRequestAndHoldsNothingBack) {
    wire().isClosedByServer = true;
    jump();
    device.advance(1s);
    written();
    // Refuses the silent login. The jump waiting behind it fails with one alert, and later
    // requests go out at once.
    receive(refusal());
    EXPECT_EQ(alerts.size(), 1U);
    network.send(Requests::RankingLocal{});
    EXPECT_THAT(written(), ElementsAre("ranking_local server"));
}

TEST_F(NetworkManager, AConnectionThatStaysLostAlertsOnceAndTheButtonStartsAnew) {
    connect();
    wire().isClosedByServer = true;
    device.network.isReachable = false;
    jump();
    device.advance(20s);
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_FALSE(isWaiting());

    device.network.isReachable = true;
    // Runs the restart action. The jump was given up with the alert, so only the subscription is
    // written.
    alerts[0].firstButtonAction();
    device.advance(20s);
    EXPECT_THAT(written(), ElementsAre("channel_subscribe server"));
}

TEST_F(NetworkManager, ALossBetweenRequestAndReplyNeitherRepeatsItNorLeavesThePlayerWaiting) {
    // Written before the loss, so the server may have carried it out. Sending it again could buy
    // twice, hence the alert and no second attempt to connect.
    jump();
    wire().isClosedByServer = true;
    device.advance(5s);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(alerts.size(), 1U);
    EXPECT_EQ(device.network.attempts, 1);
}

TEST_F(NetworkManager, NeitherARequestNorALoginIsAwaitedForGoodOnAConnectionThatHasDiedUnnoticed) {
    jump();
    // The wait ends between 29 and 31 s, although the connection itself never reports a fault.
    device.advance(29s);
    EXPECT_TRUE(isWaiting());
    device.advance(2s);
    EXPECT_FALSE(isWaiting());
    ASSERT_EQ(alerts.size(), 1U);

    alerts[0].firstButtonAction();
    network.send(app, Requests::PlayerLoad{}, note("logged in"));
    device.advance(29s);
    EXPECT_EQ(alerts.size(), 1U);
    device.advance(60s);
    EXPECT_EQ(alerts.size(), 2U);
}

TEST_F(NetworkManager, AClientReplacedInsideItsOwnHandlerEndsThere) {
    Engine::FakeConnection& old = wire();
    network.send(app, Requests::GameJump{"7"}, [this](const auto&) {
        calls.emplace_back("jumped");
        network.send(Requests::RankingLocal{});
        // Replaces the client while it is still working through its input. The second reply must
        // be dropped, and the old connection's end must not set off another reconnect, so the
        // attempts stay at 2.
        connect();
    });
    old.isClosedByServer = true;
    receive(jumpReply() + jumpReply());
    device.advance(10s);
    EXPECT_THAT(calls, ElementsAre("jumped"));
    EXPECT_EQ(device.network.attempts, 2);
}

} // namespace
