#pragma once

#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Libs {
class FlurryLibrary;
}
namespace Managers {
class SocialManager;
}
namespace Models {
struct PlayerModel;
}

namespace Scenes::SceneClasses {

/// The player as they are at each showing: rank, level, mood and statistics, and a key that shares a picture of it all.
class ProfileSceneClass : public ParentSceneClass {
public:
    using Route = ProfileScene;

    ProfileSceneClass(const Views::Context& context, const Models::PlayerModel& mainPlayer,
                      Managers::SocialManager& social, Libs::FlurryLibrary& analytics)
        : ParentSceneClass(context), mainPlayer_(mainPlayer), social_(social), analytics_(analytics) {}

    void show(Phase phase) override;

private:
    void share();

    const Models::PlayerModel& mainPlayer_;
    Managers::SocialManager& social_;
    Libs::FlurryLibrary& analytics_;
};

} // namespace Scenes::SceneClasses
