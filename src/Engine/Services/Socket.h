#pragma once

#include "Engine/Core/Time.h"

#include <string>
#include <string_view>

namespace Engine {

/// One TCP connection with no-delay on. Reads and writes return at once. Destroying it closes it.
class Socket {
public:
    enum class Status { Open, Closed, Failed };
    struct Sent {
        Status status = Status::Open;
        std::size_t bytes = 0; ///< Fewer than offered when the outgoing queue is full.
    };

    virtual ~Socket() = default;
    /// Appends up to `limit` bytes of what has arrived. Closed once the peer has gone and nothing is left to read.
    virtual Status receive(std::string& buffer, std::size_t limit) = 0;
    /// A peer that has gone gives Closed, never a signal.
    virtual Sent send(std::string_view bytes) = 0;
    virtual bool waitUntilWritable(Duration timeout) = 0;
};

} // namespace Engine
