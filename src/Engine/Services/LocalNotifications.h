#pragma once

#include <chrono>
#include <string>

namespace Engine {

/// Reminders that the system shows while the game is not running.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void schedule(std::chrono::seconds delay, const std::string& alertText) = 0;
    virtual void cancelAll() = 0;
};

} // namespace Engine
