#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Models {

/// Above any real score or price, and low enough that the sum of two still fits an int.
inline constexpr int maximumAmount = 999'999'999;

/// A score or a sum of gold as a model may hold it: 0 when absent, never negative, never enough to overflow.
constexpr int toAmount(std::optional<std::int64_t> value) {
    return static_cast<int>(std::clamp<std::int64_t>(value.value_or(0), 0, maximumAmount));
}

} // namespace Models
