#pragma once

#include <optional>
#include <string>

namespace Engine {

/// The desktop's store of secrets. At any time it may be absent, locked or silent.
class Keyring {
public:
    virtual ~Keyring() = default;
    /// Absent for whatever reason: keyrings do not reliably tell a locked entry from a missing one.
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& entry) = 0;
    /// A write that was given up on may still happen later.
    virtual bool write(const std::string& entry, const std::string& secret) = 0;
};

} // namespace Engine
