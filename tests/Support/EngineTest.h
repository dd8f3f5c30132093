#pragma once

#include "Engine/Core/Dispatcher.h"
#include "Engine/Display/Actor.h"
#include "Engine/Display/Shapes.h"
#include "Engine/Display/Stage.h"
#include "Engine/Headless/Device.h"

#include <gmock/gmock.h>

#include <utility>

namespace Tests {

/// A bare engine, 320 by 568 units, and a log for what its callbacks do.
struct EngineTest : testing::Test {
    using Log = std::vector<std::string>;

    ~EngineTest() override { EXPECT_EQ(device.problems(), expectedProblems); }

    auto note(std::string entry) {
        return [this, entry = std::move(entry)](const auto&...) { log.push_back(entry); };
    }
    Log takeLog() { return std::exchange(log, {}); }
    /// Runs the code as the engine runs a handler.
    void handle(const std::function<void()>& handler) { runtime.dispatcher().run(handler); }

    Log log;
    Log expectedProblems;
    Engine::Device device;
    Engine::Runtime& runtime = device.boot();
    Engine::Group& stage = runtime.stage().scenes();
};

} // namespace Tests
