#pragma once

#include "Engine/Core/Handle.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Engine {

/// The application-wide events. An event is a struct, and its type is its name. Listen through a Scope.
class EventBus {
public:
    /// Calls the event's listeners at once, oldest first. One that is added meanwhile hears only later events; one
    /// that is removed meanwhile is not called.
    template <class Event>
    void dispatch(const Event& event) {
        deliver(typeid(Event), &event);
    }

    Handle add(const std::type_info& type, Lifetime owner, std::function<void(const void*)> listener);
    [[nodiscard]] std::size_t listenerCount() const;

private:
    struct Listener : Registration {
        const std::type_info* type = nullptr;
        std::function<void(const void*)> call;
    };

    void deliver(const std::type_info& type, const void* event);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace Engine
