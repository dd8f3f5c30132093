#pragma once

#include "Engine/Core/Lifetime.h"

#include <memory>

namespace Engine {

/// What timers, listeners and transitions have in common: they end with their owner, or when cancelled.
struct Registration {
    Lifetime owner;

    [[nodiscard]] bool isActive() const { return owner.isAlive(); }
    void cancel() { owner = {}; }
};

/// Lets a timer, listener or transition be ended before its owner. Dropping the handle cancels nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Registration> registration) : registration_(std::move(registration)) {}

    [[nodiscard]] bool isActive() const {
        const auto registration = registration_.lock();
        return registration && registration->isActive();
    }
    void cancel() const {
        if (const auto registration = registration_.lock())
            registration->cancel();
    }

private:
    std::weak_ptr<Registration> registration_;
};

} // namespace Engine
