#pragma once

#include "Engine/Desktop/Desktop.h"
#include "Engine/Services/System.h"

#include <optional>
#include <span>
#include <string>

namespace Engine {

/// The platform layer's settings, from the command line.
struct Options {
    Launch launch;
    std::string dataFolder;
    std::optional<PixelSize> size;
    Platform platform = Platform::Other;
    bool wantsHelp = false;

    /// Takes the program's name first. Throws std::invalid_argument with a sentence for the user.
    static Options parse(std::span<const char* const> arguments, const Game& game);
    static std::string help(const Game& game);
};

} // namespace Engine
