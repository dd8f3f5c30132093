/*
 * Keeps the open properties in a vector searched by key, with at most one entry for each key.
 */
#include "Models/ParentModel.h"

#include "Engine/Core/Require.h"

namespace Models {

std::optional<ParentModel::Value> ParentModel::getProperty(std::string_view key) const {
    Engine::require(!key.empty(),
                    "Key of the parent model needs to be provided in the getProperty function parameters.");
    for (const auto& [name, value] : properties_) {
        if (name == key)
            return value;
    }
    return std::nullopt;
}

void ParentModel::setProperty(std::string_view key, std::optional<Value> value) {
    Engine::require(!key.empty(),
                    "Key of the parent model needs to be provided in the setProperty function parameters.");
    // Erasing first keeps the key unique, so a key set again moves to the end. Without a value,
    // the erasure is the whole effect.
    std::erase_if(properties_, [key](const auto& property) { return property.first == key; });
    if (value)
        properties_.emplace_back(key, std::move(*value));
}

} // namespace Models
