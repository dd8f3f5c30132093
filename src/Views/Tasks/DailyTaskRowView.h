#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {
class ButtonComponent;
}
namespace Managers {
class AchievementManager;
}
namespace Models {
struct AchievementModel;
}

namespace Views {

class DailyTaskRewardsView;

/// One task: from the right its progress, its text and its reward, with the key that claims it once it is done.
class DailyTaskRowView : public ParentView {
public:
    /// A row that says that there is no task.
    explicit DailyTaskRowView(const Context& context);
    DailyTaskRowView(const Context& context, const Models::AchievementModel& task, Managers::AchievementManager& tasks);

private:
    Image& addBackground();
    DisplayObject& buildProgress(int percentage);
    void buildText(const Models::AchievementModel& task, double rightEdge);
    void buildReward(const Models::AchievementModel& task);
    void offerClaim();
    void showClaimed();

    Image& background_;
    DailyTaskRewardsView* rewards_ = nullptr;
    Components::UIComponents::ButtonComponent* claimButton_ = nullptr;
};

} // namespace Views
