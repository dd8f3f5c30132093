#pragma once

#include "Simulation/Rig.h"

#include <stdexcept>

namespace Simulation {

/// The client has done what it must never do.
struct Violation : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What must hold throughout a run. The checks throw a Violation.
class Invariants {
public:
    explicit Invariants(Rig& rig) : rig_(rig) {}

    /// The finger has been lifted from the controls with these ids, which may buy something once.
    void onRelease(const std::vector<std::string>& ids);
    void checkFrame(Engine::Duration elapsed);
    /// Over all that the server has received.
    void checkWire() const;

private:
    void checkRestoreCode();
    void checkWords() const;
    void checkPurchases() const;

    Rig& rig_;
    std::string restoreCode_;
    Engine::Duration keptWaiting_{};
    std::map<std::pair<std::string, std::int64_t>, int> presses_; ///< By the control's id and the second.
};

} // namespace Simulation
