/*
 * Leads the player through an alert and then the system's dialog to the phone state permission,
 * and goes on with the given continuation. That runs at once if nothing has to be asked, and
 * otherwise after the dialog or a further notice. A refusal delays it but does not prevent it.
 */
#include "Utils/ToolBox/SystemTools.h"

#include "Engine/Services/Dialogs.h"
#include "Engine/Services/System.h"

#include <algorithm>

namespace Utils::ToolBox::SystemTools {
namespace {

// Android grants permissions at run time from this API level on; below it there is nothing to ask
// for.
constexpr int firstApiLevelThatAsks = 23;
constexpr const char* phoneGroup = "Phone";
constexpr const char* phoneState = "android.permission.READ_PHONE_STATE";

bool holds(const std::vector<std::string>& permissions, std::string_view permission) {
    return std::ranges::find(permissions, permission) != permissions.end();
}

Data::AlertOverlayParams notice(std::string text, std::function<void()> action) {
    return {.title = "پیام",
            .contentText = std::move(text),
            .mustSetWidth = true,
            .firstButtonAction = std::move(action),
            .mustBeAnswered = true};
}

void askForPhoneState(Engine::Dialogs& dialogs, const ShowAlert& showAlert, const std::function<void()>& continuation) {
    const Engine::Dialogs::PermissionRequest request{
        .group = phoneGroup,
        .urgency = "Critical",
        .rationaleTitle = "اجازه دسترسی به وضعیت تلفن الزامی است",
        .rationaleText =
            "لکسورین این دسترسی را برای ارسال اعلان و ذخیره پیشرفت بازی شما نیاز دارد. آیا می‌خواهید مجددا درخواست دهید؟",
        .settingsRedirectTitle = "پیام",
        .settingsRedirectText =
            "لکسورین بدون این دسترسی اجرا نخواهد شد. لطفا اجازه دسترسی به وضعیت تلفن را از تنظیمات گوشی بدهید."};

    // The answer may come after this function has returned, so the callback holds copies of both
    // functions.
    dialogs.requestPermission(request, [showAlert, continuation](const Engine::Dialogs::PermissionAnswer& answer) {
        const auto& granted = answer.grantedPermissions;
        // The grant may be listed under the group or the full permission name. A player who wants
        // no more questions is let through as well. Anyone else gets a notice whose button runs
        // the continuation without asking again.
        if (holds(granted, phoneGroup) || holds(granted, phoneState) || answer.neverAskAgain)
            continuation();
        else
            showAlert(notice(
                "برای اجرای کامل بازی، ذخیره پیشرفت بازی و همچنین دریافت اعلان، باید اجازه دسترسی به وضعیت تلفن را بدهید.",
                continuation));
    });
}

} // namespace

bool isAndroid(const Engine::System& system) {
    return system.info().platform == Engine::Platform::Android;
}

void checkPhonePermission(const Engine::Services& services, const ShowAlert& showAlert,
                          const std::function<void()>& continuation) {
    const Engine::SystemInfo& info = services.system.info();
    if (info.androidApiLevel < firstApiLevelThatAsks || holds(info.grantedPermissions, phoneState)) {
        continuation();
        return;
    }
    // The alert explains the request before the system's dialog opens. Its action holds the
    // dialogs by reference, so they have to outlive the alert.
    showAlert(notice(
        "برای اجرای کامل بازی،ذخیره پیشرفت و همچنین دریافت اعلان‌ها، باید اجازه دسترسی به وضعیت تلفن را بدهید.",
        [&dialogs = services.dialogs, showAlert, continuation] {
            askForPhoneState(dialogs, showAlert, continuation);
        }));
}

} // namespace Utils::ToolBox::SystemTools
