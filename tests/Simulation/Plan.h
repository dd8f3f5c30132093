#pragma once

#include "Engine/Core/DisplayConfig.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Services/System.h"
#include "server/Settings.h"

namespace Simulation {

/// The circumstances of one run, all of which follow from its seed.
struct Plan {
    explicit Plan(std::uint64_t runSeed);

    std::uint64_t seed;
    Engine::PixelSize screen;
    Engine::Platform platform;
    Server::Settings server;
    bool mayCancelGate;
    bool hasTutorial;
    bool paints;
    bool hasBadNetwork;
    bool hasHostileServer;

    [[nodiscard]] std::string summary() const;
};

} // namespace Simulation
