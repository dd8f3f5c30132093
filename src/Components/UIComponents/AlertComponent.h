/*
 * Translates alert requests into the AlertOverlay route of the scene manager, modal in both cases,
 * so callers depend only on the Alerts interface.
 */
#pragma once

#include "Engine/Core/Require.h"
#include "Engine/Scenes/SceneManager.h"
#include "Managers/Alerts.h"
#include "Managers/Routes.h"

namespace Components::UIComponents {

/// The one message box. It is modal, and replaces the overlay that is showing.
class AlertComponent final : public Managers::Alerts {
public:
    explicit AlertComponent(Engine::SceneManager& scenes) : scenes_(scenes) {}

    void showAlertOverlay(Data::AlertOverlayParams params) override {
        scenes_.showOverlay(Scenes::AlertOverlay{std::move(params)}, {.isModal = true});
    }
    // The check must stay ahead of the call below, which moves params away. An alert that needs an
    // answer has to go through showAlertOverlay.
    void showUnlessReplaced(Data::AlertOverlayParams params) override {
        Engine::require(!params.mustBeAnswered, "An alert that must be answered is never replaced for good.");
        scenes_.showOverlayUnlessReplaced(Scenes::AlertOverlay{std::move(params)}, {.isModal = true});
    }

private:
    Engine::SceneManager& scenes_;
};

} // namespace Components::UIComponents
