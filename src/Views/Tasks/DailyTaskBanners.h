#pragma once

#include "Engine/Display/Stage.h"
#include "Managers/TaskBanners.h"
#include "Models/AchievementModel.h"
#include "Views/Tasks/DailyTaskNotificationView.h"

namespace Views {

/// Drops a banner for each piece of news about a task, above every scene and overlay.
class DailyTaskBanners final : public Managers::TaskBanners {
public:
    explicit DailyTaskBanners(const Context& ui) : ui_(ui) {}

    void announce(const Models::AchievementModel& task) override {
        ui_.runtime.stage().aboveOverlays().add<DailyTaskNotificationView>(ui_, task.desc).show(task.isCompleted, true);
    }

private:
    const Context& ui_;
};

} // namespace Views
