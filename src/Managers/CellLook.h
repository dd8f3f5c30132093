#pragma once

#include "Data/Definitions/Constants.h"
#include "Engine/Core/Geometry.h"

#include <optional>

namespace Managers {

/// What the rules ask of a cell on the screen. They hold it weakly: `Weak<CellLook>{view, view.lifetime()}`.
class CellLook {
public:
    [[nodiscard]] virtual int cellId() const = 0;
    /// The cell's centre, in content coordinates.
    [[nodiscard]] virtual Engine::Point screenPosition() const = 0;

    virtual void setStatus(Constants::Cell_Status status) = 0;
    /// The colour code, 1 to 5, goes with the Opponent look.
    virtual void setFilter(Constants::Cell_Status status, std::optional<int> colorCode) = 0;

    /// Both of the above.
    void become(Constants::Cell_Status status, std::optional<int> colorCode = {}) {
        setStatus(status);
        setFilter(status, colorCode);
    }
    virtual void showCorrectEffect() = 0;
    virtual void stopCorrectEffect() = 0;
    /// The cell's part in an accepted word. Its sparks come from wherever it stands on the screen.
    virtual void correctWordEffects() = 0;

protected:
    ~CellLook() = default;
};

} // namespace Managers
