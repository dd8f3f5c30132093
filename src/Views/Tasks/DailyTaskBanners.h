#pragma once

#include "Engine/Display/Stage.h"
#include "Managers/TaskBanners.h"
#include "Models/AchievementModel.h"
#include "Views/Tasks/DailyTaskNotificationView.h"

#include <deque>

namespace Views {

/// Drops a banner for each piece of news about a task, above every scene and overlay.
class DailyTaskBanners final : public Managers::TaskBanners {
public:
    explicit DailyTaskBanners(const Context& ui) : ui_(ui) {}

    /// Banners stand in one place, the newest in front. A round's end brings news of a few tasks at once, but hardly
    /// more than there are daily tasks; a flood of news would otherwise build a banner for each.
    static constexpr std::size_t maximumShown = 4;

    void announce(const Models::AchievementModel& task) override {
        std::erase_if(shown_, [](const Engine::Weak<DailyTaskNotificationView>& banner) { return !banner; });
        if (shown_.size() == maximumShown) {
            shown_.front()->hide(false);
            shown_.pop_front();
        }
        auto& banner = ui_.runtime.stage().aboveOverlays().add<DailyTaskNotificationView>(ui_, task.desc);
        banner.show(task.isCompleted, true);
        shown_.emplace_back(banner);
    }

private:
    const Context& ui_;
    std::deque<Engine::Weak<DailyTaskNotificationView>> shown_;
};

} // namespace Views
