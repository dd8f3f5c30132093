#pragma once

#include <chrono>

namespace Engine {

/// The device's wall clock. Unlike game time it runs on in the background, and may be wrong.
class Clock {
public:
    virtual ~Clock() = default;
    /// Since 1970-01-01 00:00 UTC.
    [[nodiscard]] virtual std::chrono::seconds now() const = 0;
    [[nodiscard]] virtual std::chrono::seconds utcOffset() const = 0;
};

} // namespace Engine
