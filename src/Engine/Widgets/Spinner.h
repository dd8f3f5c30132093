#pragma once

#include "Engine/Display/Actor.h"

namespace Engine {

/// A picture that turns in steps while something is awaited. It stands still until it is started.
class Spinner : public Actor {
public:
    struct Params {
        std::string path;
        Size size;
        Point at;
        double degreesPerStep = 0;
        Duration stepTime{};
    };

    Spinner(Runtime& runtime, const Params& params);

    void start();
    void stop() { turning_.cancel(); }
    [[nodiscard]] bool isSpinning() const { return turning_.isActive(); }
    /// Shown and turning, or hidden and stopped.
    void setBusy(bool isBusy);

private:
    double degreesPerStep_;
    Duration stepTime_;
    DisplayObject& picture_;
    Handle turning_;
};

} // namespace Engine
