#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A secret, encrypted and authenticated under a random key of its own.
struct Sealed {
    std::string key;
    std::string box;

    [[nodiscard]] static std::optional<Sealed> of(std::string_view secret);
    /// Absent if the key or the box is not what it was.
    [[nodiscard]] std::optional<std::string> open() const;
};

} // namespace Engine
