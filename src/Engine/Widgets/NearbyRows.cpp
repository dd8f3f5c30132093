#include "Engine/Widgets/NearbyRows.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void NearbyRows::reset(Params params, double windowTop, double windowHeight) {
    for (const auto& [index, row] : made_)
        discard(row);
    made_.clear();
    params_ = std::move(params);
    follow(windowTop, windowHeight);
}

void NearbyRows::follow(double windowTop, double windowHeight) {
    if (params_.count == 0 || params_.pitch <= 0)
        return;
    // A window's height on either side, so that a fling finds its rows made, and a row is not made and removed
    // again while the finger plays about one place.
    const auto clamped = [this](double index) {
        return static_cast<std::size_t>(std::clamp(index, 0.0, static_cast<double>(params_.count)));
    };
    const std::size_t first = clamped(std::floor((windowTop - windowHeight - params_.top) / params_.pitch));
    const std::size_t end = clamped(std::ceil((windowTop + 2 * windowHeight - params_.top) / params_.pitch));

    std::erase_if(made_, [first, end](const auto& entry) {
        const bool isNear = entry.first >= first && entry.first < end;
        if (!isNear)
            discard(entry.second);
        return !isNear;
    });
    for (std::size_t index = first; index < end; ++index) {
        if (!made_.contains(index))
            made_.emplace(index, params_.make(rows_, index));
    }
}

} // namespace Engine
