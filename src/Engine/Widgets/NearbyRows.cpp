/*
 * Keeps display objects only for items whose places lie within reach of a window. `reset` discards
 * them all and runs `follow`, which turns the window into a span of rows and one of columns,
 * discards what lies outside either and makes what is missing. A plain list takes the same path as
 * a grid of one column.
 */
#include "Engine/Widgets/NearbyRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// A window with no extent across: a list's rows span whatever is seen.
Box down(double windowTop, double windowHeight) {
    // A quarter of the largest double, since `near` by default adds the window's length at both
    // ends: the sums reach three quarters of the maximum and stay finite.
    constexpr double everywhere = std::numeric_limits<double>::max() / 4;
    return {-everywhere, windowTop, everywhere, windowTop + windowHeight};
}

} // namespace

void NearbyRows::reset(Params params, double windowTop, double windowHeight) {
    reset(std::move(params), down(windowTop, windowHeight));
}

void NearbyRows::reset(Params params, Box window) {
    for (const auto& [index, row] : made_)
        discard(row);
    made_.clear();
    params_ = std::move(params);
    follow(window);
}

void NearbyRows::follow(double windowTop, double windowHeight) {
    follow(down(windowTop, windowHeight));
}

void NearbyRows::follow(Box window) {
    // Also keeps `near` from dividing by a pitch of zero.
    if (params_.count == 0 || params_.pitch <= 0)
        return;
    const Span rows = near(window.top, window.height(), params_.top, params_.pitch, params_.count);
    const bool isGrid = params_.columns > 0 && params_.columnPitch > 0;
    const std::size_t columns = isGrid ? params_.columns : 1;
    const Span across =
        isGrid ? near(window.left, window.width(), params_.left, params_.columnPitch, columns) : Span{0, 1};

    std::erase_if(made_, [&](const auto& entry) {
        // With 3 columns, index 7 is row 2, column 1.
        const std::size_t row = entry.first / columns;
        const std::size_t column = entry.first % columns;
        const bool isNear = row >= rows.first && row < rows.end && column >= across.first && column < across.end;
        if (!isNear)
            discard(entry.second);
        return !isNear;
    });
    for (std::size_t row = rows.first; row < rows.end; ++row) {
        for (std::size_t column = across.first; column < across.end; ++column) {
            const std::size_t index = row * columns + column;
            if (!made_.contains(index))
                made_.emplace(index, params_.make(rows_, index));
        }
    }
}

NearbyRows::Span NearbyRows::near(double from, double length, double start, double pitch, std::size_t count) const {
    const double reach = params_.reach.value_or(length);
    const auto clamped = [count](double index) {
        return static_cast<std::size_t>(std::clamp(index, 0.0, static_cast<double>(count)));
    };
    // A window from 100, 200 long, with a pitch of 50, a start of 0 and the default reach gives -2
    // and 10, clamped to rows 0 to 9. Clamping comes before the cast, as a negative double has no
    // valid unsigned value.
    return {clamped(std::floor((from - reach - start) / pitch)),
            clamped(std::ceil((from + length + reach - start) / pitch))};
}

} // namespace Engine
