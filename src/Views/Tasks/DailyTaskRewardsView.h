#pragma once

#include "Views/ParentView.h"

namespace Views {

/// The box with a task's gold and experience, which gives way to a tick once they are claimed.
class DailyTaskRewardsView : public ParentView {
public:
    struct Params {
        Size size;
        Point at;
        int goldReward = 0;
        int xpReward = 0;
    };

    DailyTaskRewardsView(const Context& context, const Params& params);

    void showCompletionLayer(bool isAnimated);
    /// Squashes, stretches and turns into the tick.
    void completeWithClaim(std::function<void()> onComplete);

private:
    Group& addReward(const std::string& icon, int amount, double boxWidth);

    Group& rewards_;
    Image& tick_;
};

} // namespace Views
