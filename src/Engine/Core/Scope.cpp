/*
 * Starts timers, callbacks, tasks and listeners under the scope's own lifetime, so that ending
 * this one lifetime ends them all and no list of them is needed. Only kept display objects are
 * listed, as weak references, and discarded one by one.
 */
#include "Engine/Core/Scope.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Display/DisplayObject.h"
#include "Engine/Motion/Timeline.h"

#include <utility>

namespace Engine {

Scope::~Scope() {
    close();
}

Handle Scope::after(Duration delay, std::function<void()> action) {
    return repeat(1, delay, std::move(action));
}

Handle Scope::every(Duration period, std::function<void()> action) {
    return runtime_.timeline().addTimer(lifetime(), period, std::nullopt, std::move(action));
}

Handle Scope::repeat(int times, Duration period, std::function<void()> action) {
    // A count of 0 or less starts nothing and returns an empty handle, which is never active.
    return times > 0 ? runtime_.timeline().addTimer(lifetime(), period, times, std::move(action)) : Handle();
}

Handle Scope::eachFrame(std::function<void(Duration)> action) {
    return runtime_.timeline().addFrameCallback(lifetime(), std::move(action));
}

Handle Scope::eachFrameThatRuns(std::function<void(Duration)> action) {
    return runtime_.timeline().addFrameCallback(lifetime(), std::move(action), Timeline::Pace::framesThatRun);
}

void Scope::post(std::function<void()> action) {
    runtime_.dispatcher().post(lifetime(), std::move(action));
}

void Scope::postLast(std::function<void()> action) {
    runtime_.dispatcher().postLast(lifetime(), std::move(action));
}

void Scope::clear() {
    // After close() the lifetime must stay ended; renewing it here would bring the scope back to
    // life.
    if (isAlive())
        renewLifetime();
    removeKeptObjects();
}

void Scope::close() {
    // Ended first, so that whatever the removal of the objects sets off finds the scope already
    // over.
    endLifetime();
    removeKeptObjects();
}

Handle Scope::listenTo(const std::type_info& type, std::function<void(const void*)> listener) {
    return runtime_.events().add(type, lifetime(), std::move(listener));
}

void Scope::keepObject(DisplayObject& object) {
    // Forgets objects that have gone meanwhile, or a long-lived scope would gather dead
    // references.
    std::erase_if(kept_, [](const auto& old) { return !old; });
    kept_.emplace_back(object);
}

void Scope::removeKeptObjects() {
    // The list is emptied before the walk, so a discard that leads back into this scope cannot
    // change what is being walked.
    for (const auto& object : std::exchange(kept_, {}))
        discard(object);
}

} // namespace Engine
