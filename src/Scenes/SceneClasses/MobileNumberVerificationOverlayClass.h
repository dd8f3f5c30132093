/*
 * Declares the overlay that collects a phone number or a verification code. It stores no mode of
 * its own but asks the route each time, so heading, buttons, prompt and request agree with each
 * other.
 */
#pragma once

#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Data {
struct Settings;
}
namespace Engine {
class TextField;
}
namespace Managers {
class MobileNumberManager;
}
namespace Managers::Loaders {
class PlayerLoader;
}
namespace Models {
struct PlayerModel;
}

namespace Scenes::SceneClasses {

/// Asks for the player's mobile number, or for the code that was sent to it.
class MobileNumberVerificationOverlayClass : public ParentSceneClass {
public:
    using Route = MobileNumberVerificationOverlay;

    MobileNumberVerificationOverlayClass(const Views::Context& context, const Data::Settings& settings,
                                         const Models::PlayerModel& mainPlayer,
                                         Managers::MobileNumberManager& mobileNumbers,
                                         Managers::Loaders::PlayerLoader& playerLoader);

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;
    [[nodiscard]] bool awaitsAnswer() const override { return true; }

private:
    // Every type other than getPhoneNumber counts as entering the code.
    [[nodiscard]] bool asksForNumber() const { return params<Route>().typeOfOverlay == Route::Type::getPhoneNumber; }
    [[nodiscard]] std::string prompt() const;
    void buildButtons();
    void buildEntry(double dimWidth);
    void didPressConfirmButton();

    const Data::Settings& settings_;
    // Read only for the number that the code was sent to, which the prompt repeats.
    const Models::PlayerModel& mainPlayer_;
    Managers::MobileNumberManager& mobileNumbers_;
    Managers::Loaders::PlayerLoader& playerLoader_;
    // Null until create() has built the entry; show(), hide() and the confirm button all use it
    // unchecked.
    Engine::TextField* field_ = nullptr;
};

} // namespace Scenes::SceneClasses
