#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// What the system shows on the game's behalf.
class Dialogs {
public:
    struct Share {
        /// Android's chooser takes a message with an attachment; a share sheet takes items, the image first.
        enum class Form { Chooser, Sheet };
        Form form = Form::Sheet;
        std::string text;
        std::optional<std::string> imageFile;
    };
    struct PermissionRequest {
        std::string group;
        std::string urgency;
        std::string rationaleTitle;
        std::string rationaleText;
        std::string settingsRedirectTitle;
        std::string settingsRedirectText;
    };
    struct PermissionAnswer {
        std::vector<std::string> grantedPermissions;
        bool neverAskAgain = false;
    };

    virtual ~Dialogs() = default;
    [[nodiscard]] virtual bool canShare() const = 0;
    virtual void share(const Share& share) = 0;
    /// Hands a link to the system's opener. A link to a local file is never opened.
    virtual void openURL(const std::string& url) = 0;
    /// Answers once, possibly before it returns.
    virtual void requestPermission(const PermissionRequest& request,
                                   std::function<void(const PermissionAnswer&)> onAnswer) = 0;
};

} // namespace Engine
