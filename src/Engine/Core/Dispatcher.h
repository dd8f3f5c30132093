#pragma once

#include "Engine/Core/Lifetime.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Every handler is run through here. It catches what escapes, and when the outermost handler has returned it runs
/// what was put off until then and frees what was removed.
class Dispatcher {
public:
    explicit Dispatcher(std::function<void(const std::string&)> onError) : onError_(std::move(onError)) {}

    void run(const std::function<void()>& handler);
    /// Runs the task after the current handler, and after the tasks posted before it, unless its owner has gone.
    void post(Lifetime owner, std::function<void()> task);
    /// Runs the task once the current handler, and every task posted before the queue runs dry, have run.
    void postLast(Lifetime owner, std::function<void()> task);
    /// Keeps an object that a running handler may still stand in.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }
    /// Drops the posted tasks and frees the retired objects.
    void clear();
    [[nodiscard]] bool isDispatching() const { return isDispatching_; }
    /// Called whenever the outermost handler and all that it posted have run, for a host that must then draw.
    void whenSettled(std::function<void()> action) { onSettled_ = std::move(action); }

private:
    struct Task {
        Lifetime owner;
        std::function<void()> run;
    };

    void attempt(const std::function<void()>& handler);
    void freeRetired();

    std::function<void(const std::string&)> onError_;
    std::function<void()> onSettled_;
    std::deque<Task> posted_;
    std::deque<Task> last_;
    std::vector<std::shared_ptr<void>> retired_;
    bool isDispatching_ = false;
};

} // namespace Engine
