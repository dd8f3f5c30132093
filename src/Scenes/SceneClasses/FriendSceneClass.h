#pragma once

#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Libs {
class FlurryLibrary;
}
namespace Managers {
class FriendshipManager;
class GameController;
} // namespace Managers

namespace Scenes::SceneClasses {

/// The player's friends, the search for players and the server's suggestions, a tab each.
class FriendSceneClass : public ParentSceneClass {
public:
    using Route = FriendScene;

    FriendSceneClass(const Views::Context& context, Managers::FriendshipManager& friendship,
                     Managers::GameController& game, Libs::FlurryLibrary& analytics)
        : ParentSceneClass(context), friendship_(friendship), game_(game), analytics_(analytics) {}

    void create() override;
    void show(Phase phase) override;

private:
    Managers::FriendshipManager& friendship_;
    Managers::GameController& game_;
    Libs::FlurryLibrary& analytics_;
};

} // namespace Scenes::SceneClasses
