/*
 * Keeps the listeners for every event type in one list and calls those whose type matches, in the
 * order they were added. Ended ones stay in it until the next add() sweeps them out.
 */
#include "Engine/Core/EventBus.h"

#include <algorithm>
#include <iterator>

namespace Engine {

Handle EventBus::add(const std::type_info& type, Lifetime owner, std::function<void(const void*)> listener) {
    std::erase_if(listeners_, [](const auto& old) { return !old->isActive(); });
    listeners_.push_back(std::make_shared<Listener>(Listener{{std::move(owner)}, &type, std::move(listener)}));
    return Handle(listeners_.back());
}

std::size_t EventBus::listenerCount() const {
    return std::ranges::count_if(listeners_, [](const auto& listener) { return listener->isActive(); });
}

void EventBus::deliver(const std::type_info& type, const void* event) {
    // A copy, because a listener may call add(), which changes the list.
    std::vector<std::shared_ptr<Listener>> audience;
    std::ranges::copy_if(listeners_, std::back_inserter(audience),
                         [&](const auto& listener) { return *listener->type == type; });
    for (const auto& listener : audience) {
        // Asked just before the call, since an earlier listener may have cancelled this one.
        if (listener->isActive())
            listener->call(event);
    }
}

} // namespace Engine
