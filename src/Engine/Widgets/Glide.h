#pragma once

namespace Engine {

/// Where scrolled content goes along one axis once the finger has let go: it slows down, and at an end it stops or
/// springs back. A function of time, so the path is the same at every frame rate. Times are in seconds.
class Glide {
public:
    struct Params {
        double from = 0;
        double velocity = 0; ///< In units per second.
        double lowest = 0;   ///< The content rests between this and 0.
        double decay = 1;    ///< The rate at which the velocity dies, per second.
        bool bounces = false;
    };

    explicit Glide(const Params& params);

    [[nodiscard]] double duration() const { return slideTime_ + springTime_; }
    [[nodiscard]] double positionAt(double time) const;

private:
    Params params_;
    double slideTime_ = 0;
    double springTime_ = 0;
    double springVelocity_ = 0;
    double rest_;
};

} // namespace Engine
