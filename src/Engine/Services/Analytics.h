#pragma once

#include <map>
#include <string>

namespace Engine {

/// The service that counts what players do.
class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Analytics() = default;
    virtual void init(const std::string& key) = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace Engine
