#include "Managers/StorageWarning.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Managers/Alerts.h"
#include "Managers/Routes.h"

#include <utility>

namespace Managers {

void StorageWarning::report() {
    if (isPassing()) {
        isWaiting_ = true;
        return;
    }
    // The same moment may yet go to the loading scene.
    scope_.postLast([this] {
        if (isPassing())
            isWaiting_ = true;
        else
            show({});
    });
}

void StorageWarning::showWaiting(std::function<void()> then) {
    if (std::exchange(isWaiting_, false))
        show(std::move(then));
    else if (then)
        then();
}

/// Before the first scene, or on the loading scene.
bool StorageWarning::isPassing() const {
    const std::string_view scene = runtime_.scenes().currentSceneName();
    return scene.empty() || scene == Scenes::LoadingScene::name;
}

void StorageWarning::show(std::function<void()> then) {
    auto warning = Alerts::notice(
        "اخطار",
        "بازی نمی‌تونه اطلاعاتش رو روی این دستگاه ذخیره کنه: یا حافظه پره یا اجازه نوشتن نداره. تا وقتی درست نشه، "
        "پیشرفتت روی این دستگاه نگه داشته نمی‌شه.",
        std::move(then));
    // The step would be lost with a warning that a notice of the server replaced, so such a warning comes back. One
    // without a step must not insist: it may stand over an overlay that awaits an answer, which is then forgotten.
    warning.mustBeAnswered = static_cast<bool>(warning.firstButtonAction);
    alerts_.showAlertOverlay(std::move(warning));
}

} // namespace Managers
