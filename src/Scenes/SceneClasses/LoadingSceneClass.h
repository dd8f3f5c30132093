#pragma once

#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Scenes::SceneClasses {

/// The first scene of every run.
class LoadingSceneClass : public ParentSceneClass {
public:
    using Route = LoadingScene;

    explicit LoadingSceneClass(const Views::Context& context) : ParentSceneClass(context) {}

    void create() override { addBackground(paths.Loading_Folder + "loadingBackground.png"); }
};

} // namespace Scenes::SceneClasses
