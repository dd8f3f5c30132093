#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// The push notification service. It calls back whenever it likes, or never.
class Push {
public:
    using Tags = std::map<std::string, std::string>;
    struct Notification {
        std::string message;
        std::optional<std::map<std::string, std::string>> additionalData; ///< Values as JSON text.
    };
    struct Ids {
        std::optional<std::string> userId;
        std::optional<std::string> pushToken;
    };

    virtual ~Push() = default;
    virtual void init(const std::string& applicationKey, const std::string& projectNumber,
                      std::function<void(const Notification&)> onNotification) = 0;
    virtual void whenIdsAvailable(std::function<void(const Ids&)> onIds) = 0;
    virtual void getTags(std::function<void(const Tags&)> onTags) = 0;
    virtual void sendTag(const std::string& key, const std::string& value) = 0;
};

} // namespace Engine
