#pragma once

#include "Samples.h"
#include "Support/World.h"

namespace Benchmarks {

/// The whole game on a headless phone, freshly started and in its main menu, with a stand-in server of its own.
struct TimedClient {
    TimedClient(Engine::PixelSize screen, const Server::Settings& rules)
        : server(rules), client(server, screen, rules.seed) {
        client.logIn();
        client.paint();
    }

    /// The processor time of one frame: the touches, the messages, the rules, the motion and the painting. The
    /// server's turn follows, and is not counted.
    double frame(const std::function<void()>& touches = [] {}) {
        const double time = processorTimeOf([&] {
            touches();
            client.frame();
            client.paint();
        });
        server.serve(Engine::Device::frameTime);
        return time;
    }

    Support::StandIn server;
    Tests::Client client;
};

} // namespace Benchmarks
