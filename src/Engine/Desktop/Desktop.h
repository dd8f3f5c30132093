#pragma once

#include "Engine/Core/DisplayConfig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Runtime;

/// What the command line has to tell the game.
struct Launch {
    std::string serverHost;
    std::uint16_t serverPort = 0;
};

/// What a desktop needs to know of a game to run it.
struct Game {
    std::string name; ///< Of the program, and of its data folder.
    std::string title;
    std::string version;
    std::string iconAsset;
    std::uint16_t defaultPort = 0;
    std::function<DisplayConfig(PixelSize screen)> configure;
    /// Makes the game. What it returns is kept until the end, and destroyed before the runtime.
    std::function<std::shared_ptr<void>(Runtime&, const Launch&)> start;
};

/// Reads the command line and runs the game in a window until that is closed. Returns the exit status.
int runOnDesktop(int argc, char** argv, const Game& game);

} // namespace Engine
