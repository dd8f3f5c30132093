#pragma once

namespace Models {
struct AchievementModel;
}

namespace Managers {

/// How the player is told of progress on a task, over whatever is on the screen.
class TaskBanners {
public:
    virtual void announce(const Models::AchievementModel& task) = 0;

protected:
    ~TaskBanners() = default;
};

} // namespace Managers
