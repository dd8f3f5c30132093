#include "Engine/Widgets/Glide.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Slower than this, in units per second, the content counts as standing.
constexpr double leastSpeed = 15;
/// A critically damped spring of this rate is within a fraction of a unit of its rest after this time.
constexpr double springRate = 18;
constexpr double springTime = 0.5;

} // namespace

Glide::Glide(const Params& params) : params_(params), rest_(std::clamp(params.from, params.lowest, 0.0)) {
    if (rest_ != params.from) {
        springTime_ = springTime;
        return;
    }
    if (std::abs(params.velocity) <= leastSpeed)
        return;

    const double freeRest = params.from + (params.velocity - std::copysign(leastSpeed, params.velocity)) / params.decay;
    rest_ = std::clamp(freeRest, params.lowest, 0.0);
    const double finalVelocity = params.velocity - (rest_ - params.from) * params.decay;
    slideTime_ = std::log(params.velocity / finalVelocity) / params.decay;
    if (params.bounces && rest_ != freeRest) {
        springTime_ = springTime;
        springVelocity_ = finalVelocity;
    }
}

double Glide::positionAt(double time) const {
    if (time >= duration())
        return rest_;
    if (time < slideTime_)
        return params_.from + params_.velocity * (1 - std::exp(-params_.decay * time)) / params_.decay;

    const double stretch = params_.from - std::clamp(params_.from, params_.lowest, 0.0);
    const double since = time - slideTime_;
    return rest_ + (stretch + (springVelocity_ + springRate * stretch) * since) * std::exp(-springRate * since);
}

} // namespace Engine
