#pragma once

#include <stdexcept>

namespace Engine {

/// Catches a coding error. It ends the running handler, not the game: the frame loop reports it and goes on.
inline void require(bool condition, const char* message) {
    if (!condition)
        throw std::logic_error(message);
}

} // namespace Engine
