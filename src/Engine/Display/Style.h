#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    static constexpr Color hex(std::uint32_t rgb, double alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    [[nodiscard]] constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color transparent{1, 1, 1, 0};

/// A typeface, named by its file among the assets. Without a file it is the system's.
struct Font {
    std::string_view file;

    bool operator==(const Font&) const = default;
};

enum class Align { Left, Center, Right };

} // namespace Engine
