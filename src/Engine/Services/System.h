#pragma once

#include <string>
#include <vector>

namespace Engine {

enum class Platform { Android, iOS, Other };

/// What the device says of itself.
struct SystemInfo {
    Platform platform = Platform::Other;
    std::string deviceId;
    std::string model;
    std::string name;
    std::string platformVersion;
    std::string appVersion;
    int androidApiLevel = 0;
    std::vector<std::string> grantedPermissions;
};

/// The device that the game runs on.
class System {
public:
    virtual ~System() = default;
    [[nodiscard]] virtual const SystemInfo& info() const = 0;
    virtual void vibrate() = 0;
    virtual void hideStatusBar() = 0;
    /// Tries again to store what the device could not keep of itself, such as a new id. Callers do so at their own
    /// saves, since a folder that takes those takes this too. False while something is still not kept.
    virtual bool retryStoring() { return true; }
};

} // namespace Engine
