#pragma once

#include "Engine/Services/Socket.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// Makes connections.
class Network {
public:
    struct Connection {
        std::unique_ptr<Socket> socket; ///< Absent after a failure.
        std::string error;
    };

    virtual ~Network() = default;
    /// Blocks until the connection is made or refused, or the time is up.
    virtual Connection connect(const std::string& host, std::uint16_t port, Duration timeout) = 0;
};

} // namespace Engine
