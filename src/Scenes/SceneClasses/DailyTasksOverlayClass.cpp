/*
 * Fills an overlay with a column of three task rows once it has been shown, and on confirmation
 * has the manager report the unclaimed tasks before the overlay is hidden.
 */
#include "Scenes/SceneClasses/DailyTasksOverlayClass.h"

#include "Managers/AchievementManager.h"
#include "Views/Tasks/DailyTaskRowView.h"

namespace Scenes::SceneClasses {

using Views::DailyTaskRowView;

void DailyTasksOverlayClass::create() {
    addOverlayFrame(paths.Overlay_Folder + "taskBackground.png");
    addTitle(paths.Overlay_Folder + "taskTitle.png",
             {theme.dailyTaskOverlayTitleWidth, theme.dailyTaskOverlayTitleHeight},
             byShape(theme.dailyTaskOverlayTitleYRatioOnPhone, theme.dailyTaskOverlayTitleYRatioOnTablet));
    addOverlayButton("confirmButton", "confirmButton.png",
                     byShape(theme.dailyTaskOverlayButtonYRatioOnPhone, theme.dailyTaskOverlayButtonYRatioOnTablet),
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
    // Starts one row above the centre, so that the middle row of the three lies on it: with rows
    // 80 high they sit at -80, 0 and +80.
    double y = ui.screen().center().y - theme.dailyTaskRowBackgroundHeight;
    for (std::size_t index = 0; index < rowCount; ++index) {
        // With fewer than three models the remaining rows are made without one, so the column
        // keeps its height; models past the third are left out.
        auto& row =
            index < models.size() ? add<DailyTaskRowView>(ui, models[index], tasks_) : add<DailyTaskRowView>(ui);
        row.setPosition(ui.screen().center().x, y);
        y += theme.dailyTaskRowBackgroundHeight;
    }
}

} // namespace Scenes::SceneClasses
