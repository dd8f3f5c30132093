#pragma once

#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Engine {
class SceneManager;
class TextField;
} // namespace Engine
namespace Managers {
class Alerts;
class ProfileManager;
} // namespace Managers

namespace Scenes::SceneClasses {

/// Asks a new player for a name, again and again until the server has accepted one.
class SetNameOverlayClass : public ParentSceneClass {
public:
    using Route = SetNameOverlay;

    SetNameOverlayClass(const Views::Context& context, Managers::ProfileManager& profile)
        : ParentSceneClass(context), profile_(profile) {}

    void create() override;
    void show(Phase phase) override;
    [[nodiscard]] bool awaitsAnswer() const override { return !isAnswered_; }

private:
    void buildField();
    void confirm();
    void refuse(std::string reason);
    static void refuse(Engine::SceneManager& scenes, Managers::Alerts& alerts, std::string reason);

    Managers::ProfileManager& profile_;
    Engine::TextField* field_ = nullptr;
    bool isAnswered_ = false;
};

} // namespace Scenes::SceneClasses
