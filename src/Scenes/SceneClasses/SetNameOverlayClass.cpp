/*
 * Takes a name from a text field, checks it on the device and then hands it to the profile
 * manager. A name that is empty, too long or turned down by the manager ends in the same refusal:
 * an alert whose button opens a fresh overlay. This object may be gone by then, so the refusal
 * itself is static and works only with the scene manager and the alerts.
 */
#include "Scenes/SceneClasses/SetNameOverlayClass.h"

#include "Components/UIComponents/ThemedWidgets.h"
#include "Managers/Alerts.h"
#include "Managers/ProfileManager.h"

namespace Scenes::SceneClasses {

void SetNameOverlayClass::create() {
    addOverlayFrame(paths.Overlay_Folder + "alertBackground.png");
    addHeading(*this, "ثبت\u200Cنام",
               byTallness(theme.nameOverlayTitleYRatioOnPhone, theme.nameOverlayTitleYRatioOnTablet));
    addOverlayButton("confirmButton", "confirmButton.png",
                     byTallness(theme.nameOverlayButtonYRatioOnPhone, theme.nameOverlayButtonYRatioOnTablet),
                     [this] { confirm(); });
    buildField();
}

// The field is seen only once the overlay has fully appeared; every other phase, hiding or
// showing, keeps it invisible.
void SetNameOverlayClass::show(Phase phase) {
    field_->setVisible(phase == Phase::Did);
}

void SetNameOverlayClass::buildField() {
    const double frameWidth = theme.overlayBackFrameWidthRatio * theme.screenMaxWidth;
    field_ = &Components::UIComponents::addTextField(
        *this, ui,
        {.id = "nameField",
         .size = {frameWidth * theme.nameOverlayTextFieldWidthRatio * 0.8,
                  ui.screen().height / 2 * theme.nameOverlayTextFieldHeightRatio},
         .at = ui.centeredAt(0.4)});
    // Placed at the field's position first for its horizontal place, then lifted until its lower
    // edge is 5 above the field.
    add<Text>({.text = "نام خود را وارد کنید:",
               .font = theme.fontSet.normal,
               .size = theme.fontSizeSet.normal,
               .at = field_->position()})
        .setBottom(field_->top() - 5);
}

void SetNameOverlayClass::confirm() {
    // Set before the name is checked, even if it will be refused: a refusal brings a new overlay
    // with a flag of its own, so this one has nothing more to wait for.
    isAnswered_ = true;
    field_->setVisible(false);
    const std::string& name = field_->text();
    if (name.empty()) {
        refuse("اسم نمی\u200Cتواند خالی باشد!");
    } else if (name.size() > Constants::Maximum_Name_Length) {
        refuse("نام انتخابی طولانی است. لطفا نامی کوتاه\u200Cتر انتخاب کنید");
    } else {
        // A notice may have taken this overlay's place by the time of a refusal, which must still ask again.
        profile_.setName(name, scope.guard([this] { scenes().hideOverlay(); }),
                         [&scenes = scenes(), &alerts = ui.alerts](const Replies::Error& error) {
                             refuse(scenes, alerts, error.errorMessage.value_or(""));
                         });
    }
}

// For refusals made while this overlay still exists. The error callback of setName() uses the
// static form directly, with references captured beforehand.
void SetNameOverlayClass::refuse(std::string reason) {
    refuse(scenes(), ui.alerts, std::move(reason));
}

/// The alert takes the overlay's place, and its button brings a new one.
void SetNameOverlayClass::refuse(Engine::SceneManager& scenes, Managers::Alerts& alerts, std::string reason) {
    // Captures the scene manager alone, since the button is pressed after the alert has replaced
    // this overlay.
    const auto askAgain = [&scenes] { scenes.showOverlay(Route{}, {.isModal = true, .fade = 500ms}); };
    auto alert = Managers::Alerts::deadEnd(std::move(reason), askAgain);
    alert.hideWithoutAnimation = true;
    alerts.showAlertOverlay(std::move(alert));
}

} // namespace Scenes::SceneClasses
