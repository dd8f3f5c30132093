#pragma once

#include <optional>
#include <string>

namespace Engine {

/// Protected storage for credentials.
class Vault {
public:
    virtual ~Vault() = default;
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& key) = 0;
    /// True once the value is safely kept. After a failure the old value is still there.
    virtual bool write(const std::string& key, const std::string& value) = 0;
};

} // namespace Engine
