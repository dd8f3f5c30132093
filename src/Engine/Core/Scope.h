#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Time.h"

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class DisplayObject;
class Runtime;

/// Owns timers, listeners and callbacks: they end when it is cleared or destroyed. Make one a member, and whatever is
/// started through it may capture `this`.
class Scope : public Trackable {
public:
    explicit Scope(Runtime& runtime) : runtime_(runtime) {}
    ~Scope();

    Handle after(Duration delay, std::function<void()> action);
    Handle every(Duration period, std::function<void()> action);
    Handle repeat(int times, Duration period, std::function<void()> action);
    /// The action gets the game time since the frame before. While it lives, the frames come at the full rate.
    Handle eachFrame(std::function<void(Duration)> action);
    /// The same in whatever frames there are, asking for none: for what only watches, and is woken otherwise.
    Handle eachFrameThatRuns(std::function<void(Duration)> action);
    /// Runs the action once the current handler has returned, before the next frame.
    void post(std::function<void()> action);
    /// Runs the action once the current handler and all that is posted meanwhile have run, before the next frame.
    void postLast(std::function<void()> action);

    /// `listen([](const Update_Gold& event) { ... })`
    template <class Listener>
    Handle listen(Listener listener) {
        using Event = decltype(eventOf(&Listener::operator()));
        return listenTo(typeid(Event), [listener = std::move(listener)](const void* event) {
            listener(*static_cast<const Event*>(event));
        });
    }
    /// `on<Cancel_Hint>([] { ... })`, for a listener that reads no payload.
    template <class Event>
    Handle on(std::function<void()> action) {
        return listenTo(typeid(Event), [action = std::move(action)](const void*) { action(); });
    }

    /// Wraps a callback that is handed to something longer-lived, so that it does nothing once this scope has ended.
    template <class Callback>
    [[nodiscard]] auto guard(Callback callback) const {
        return [ owner = lifetime(), callback = std::move(callback) ](
            auto&&... arguments) requires std::is_invocable_v<const Callback&, decltype(arguments)...> {
            if (owner.isAlive())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Removes the object when this scope ends, wherever in the display tree it stands.
    template <class Object>
    Object& keep(Object& object) {
        keepObject(object);
        return object;
    }

    /// Ends everything started so far. The scope can be used again.
    void clear();
    /// Ends everything for good: whatever is started afterwards never runs.
    void close();

private:
    template <class Listener, class Event>
    static Event eventOf(void (Listener::*)(const Event&) const);

    Handle listenTo(const std::type_info& type, std::function<void(const void*)> listener);
    void keepObject(DisplayObject& object);
    void removeKeptObjects();

    Runtime& runtime_;
    std::vector<Weak<DisplayObject>> kept_;
};

} // namespace Engine
