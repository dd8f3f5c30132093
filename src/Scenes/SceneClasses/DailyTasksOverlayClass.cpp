#include "Scenes/SceneClasses/DailyTasksOverlayClass.h"

#include "Managers/AchievementManager.h"
#include "Views/Tasks/DailyTaskRowView.h"

namespace Scenes::SceneClasses {

using Views::DailyTaskRowView;

void DailyTasksOverlayClass::create() {
    const bool isPhone = ui.screen().height > 480;
    addDimLayer(*this);
    addPanel(*this, paths.Overlay_Folder + "taskBackground.png");
    add<Image>({.path = paths.Overlay_Folder + "taskTitle.png",
                .size = {theme.dailyTaskOverlayTitleWidth, theme.dailyTaskOverlayTitleHeight},
                .at = ui.centeredAt(isPhone ? theme.dailyTaskOverlayTitleYRatioOnPhone
                                            : theme.dailyTaskOverlayTitleYRatioOnTablet)});
    addOverlayButton("confirmButton", "confirmButton.png",
                     isPhone ? theme.dailyTaskOverlayButtonYRatioOnPhone : theme.dailyTaskOverlayButtonYRatioOnTablet,
                     [this] {
                         tasks_.reportUnclaimedTasks();
                         scenes().hideOverlay();
                     });
}

void DailyTasksOverlayClass::show(Phase phase) {
    if (phase != Phase::Did)
        return;
    constexpr std::size_t rowCount = 3;
    const auto& models = params<Route>().achievementModels;
    double y = ui.screen().center().y - theme.dailyTaskRowBackgroundHeight;
    for (std::size_t index = 0; index < rowCount; ++index) {
        auto& row =
            index < models.size() ? add<DailyTaskRowView>(ui, models[index], tasks_) : add<DailyTaskRowView>(ui);
        row.setPosition(ui.screen().center().x, y);
        y += theme.dailyTaskRowBackgroundHeight;
    }
}

} // namespace Scenes::SceneClasses
