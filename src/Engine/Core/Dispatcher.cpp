/*
 * Runs handlers one at a time and then works through the tasks they posted. Only the outermost run
 * drains the queues, frees retired objects and reports that things have settled; a nested run just
 * calls its handler.
 */
#include "Engine/Core/Dispatcher.h"

#include <utility>

namespace Engine {

void Dispatcher::run(const std::function<void()>& handler) {
    const bool isNested = std::exchange(isDispatching_, true);
    attempt(handler);
    if (isNested)
        return;

    while (!posted_.empty() || !last_.empty()) {
        // Late tasks get their turn only when no ordinary ones are left.
        if (posted_.empty())
            posted_.swap(last_);
        // Taken out of the queue first, since the task may post more or call clear().
        const Task task = std::move(posted_.front());
        posted_.pop_front();
        // Checked just before running, as an earlier task may have ended the owner.
        if (task.owner.isAlive())
            attempt(task.run);
    }
    freeRetired();
    isDispatching_ = false;
    if (onSettled_)
        onSettled_();
}

void Dispatcher::post(Lifetime owner, std::function<void()> task) {
    posted_.push_back({std::move(owner), std::move(task)});
}

void Dispatcher::postLast(Lifetime owner, std::function<void()> task) {
    last_.push_back({std::move(owner), std::move(task)});
}

void Dispatcher::clear() {
    posted_.clear();
    last_.clear();
    freeRetired();
}

void Dispatcher::attempt(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        onError_(error.what());
    }
}

// Each batch is swapped out before it is destroyed, so destructors add to a fresh list.
void Dispatcher::freeRetired() {
    // A destructor may retire further objects.
    while (!retired_.empty())
        std::exchange(retired_, {}).clear();
}

} // namespace Engine
