#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Desktop/TcpNetwork.h"
#include "Engine/Headless/Device.h"
#include "Libs/RelayboxLibrary.h"
#include "Support/LoopbackPeer.h"

#include <gmock/gmock.h>

namespace {

TEST(RelayboxLoopback, FramesAndReconnectsOverARealSocket) {
    Support::LoopbackPeer peer;
    std::string heard;
    Engine::TcpNetwork tcp;
    Engine::Device fakes;
    Engine::Runtime runtime({fakes.analytics, fakes.audio, fakes.clock, fakes.console, fakes.dialogs, fakes.files,
                             fakes.keyboard, fakes.localNotifications, tcp, fakes.push, fakes.system, fakes.vault},
                            {.content = {320, 568}}, 1);
    const auto runUntil = [&](const auto& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!isDone() && std::chrono::steady_clock::now() < deadline) {
            runtime.frame(1ms);
            heard += peer.read();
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
    runUntil([&] { return heard.ends_with("last__ZOV__"); });
    EXPECT_TRUE(heard == large + "__ZOV__last__ZOV__");
}

} // namespace
