/*
 * Hands a picture with a fixed greeting, or a text alone, to the phone's share dialog. Both ways
 * end in openDialog, which gives up silently where sharing is not possible, adds the player's link
 * and picks the dialog's form by platform.
 */
#include "Managers/SocialManager.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Display/Stage.h"
#include "Engine/Services/Dialogs.h"
#include "Engine/Services/Files.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/SystemTools.h"

namespace Managers {
namespace {

constexpr const char* greeting =
    "سلام، می\u200Cدونستین بلندترین کلمه\u200Cای که توی جدول\u200Cهای بازی تیلوکا پیدا کردم چیه!؟ "
    "شما هم می\u200Cتونین این بازی رو نصب کنین تا با هم برای پیدا کردن کلمات رقابت کنیم. ";

} // namespace

void SocialManager::share(const Engine::DisplayObject& object, const std::string& fileName) {
    const std::string file = runtime_.services().files.temporaryPath(fileName);
    // After a failed capture the file may still hold an earlier picture.
    const bool isCaptured = runtime_.stage().capture(object, file);
    // If the capture failed, the greeting and the link are still shared, without a picture.
    openDialog(greeting, " لینک دریافت:", isCaptured ? std::optional(file) : std::nullopt);
}

void SocialManager::shareText(std::string text) {
    openDialog(std::move(text), "", std::nullopt);
}

void SocialManager::openDialog(std::string text, std::string_view linkLabel, std::optional<std::string> imageFile) {
    const Engine::Services& services = runtime_.services();
    if (!services.dialogs.canShare())
        return;
    // A player without a link gets no label either. With the text "Hi", an empty label and a link,
    // the result is "Hi", a line break and the link.
    if (const std::string link = mainPlayer_.socialLink.value_or(""); !link.empty())
        text.append("\n").append(linkLabel).append(link);

    using enum Engine::Dialogs::Share::Form;
    services.dialogs.share({.form = Utils::ToolBox::SystemTools::isAndroid(services.system) ? Chooser : Sheet,
                            .text = std::move(text),
                            .imageFile = std::move(imageFile)});
}

} // namespace Managers
