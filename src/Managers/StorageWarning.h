#pragma once

#include "Engine/Core/Scope.h"

#include <functional>

namespace Managers {

class Alerts;

/// Tells the player, once a run, that the device keeps nothing of the game, so that progress will be lost.
///
/// The loading scene only passes: what the login opens next would close a warning shown over it. So a failure there
/// waits for the first screen that the login puts up, and is shown by it (`showWaiting`). Elsewhere the warning comes
/// at the end of the moment, over whatever that moment opened; an overlay that awaits an answer comes back after it.
class StorageWarning {
public:
    StorageWarning(Engine::Runtime& runtime, Alerts& alerts) : runtime_(runtime), alerts_(alerts), scope_(runtime) {}

    /// Something could not be written. The first call of a run is the only one.
    void report();
    /// Shows the warning if it waits for this screen, and then runs the step when it has been read; otherwise runs
    /// the step at once.
    void showWaiting(std::function<void()> then = {});

private:
    [[nodiscard]] bool isPassing() const;
    void show(std::function<void()> then);

    Engine::Runtime& runtime_;
    Alerts& alerts_;
    Engine::Scope scope_;
    bool isWaiting_ = false;
};

} // namespace Managers
