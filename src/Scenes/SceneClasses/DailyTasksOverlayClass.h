#pragma once

#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Managers {
class AchievementManager;
}

namespace Scenes::SceneClasses {

/// The day's three tasks, with their progress and their rewards to claim.
class DailyTasksOverlayClass : public ParentSceneClass {
public:
    using Route = DailyTasksOverlay;

    DailyTasksOverlayClass(const Views::Context& context, Managers::AchievementManager& tasks)
        : ParentSceneClass(context), tasks_(tasks) {}

    void create() override;
    void show(Phase phase) override;

private:
    Managers::AchievementManager& tasks_;
};

} // namespace Scenes::SceneClasses
