#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Models {

/// The base of a model that is also an open record. Its known fields are typed members; the properties here carry
/// only keys that have none. Setting one notifies nobody.
class ParentModel {
public:
    using Value = std::variant<bool, double, std::string>;

    [[nodiscard]] std::optional<Value> getProperty(std::string_view key) const;
    /// An absent value removes the key.
    void setProperty(std::string_view key, std::optional<Value> value);

private:
    std::vector<std::pair<std::string, Value>> properties_;
};

} // namespace Models
