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
    add<Text>({.text = "نام خود را وارد کنید:",
               .font = theme.fontSet.normal,
               .size = theme.fontSizeSet.normal,
               .at = field_->position()})
        .setBottom(field_->top() - 5);
}

void SetNameOverlayClass::confirm() {
    isAnswered_ = true;
    field_->setVisible(false);
    const std::string& name = field_->text();
    if (name.empty()) {
        refuse("اسم نمی\u200Cتواند خالی باشد!");
    } else if (name.size() > Constants::Maximum_Name_Length) {
        refuse("نام انتخابی طولانی است. لطفا نامی کوتاه\u200Cتر انتخاب کنید");
    } else {
        profile_.setName(name, scope.guard([this] { scenes().hideOverlay(); }),
                         scope.guard([this](const Replies::Error& error) { refuse(error.errorMessage.value_or("")); }));
    }
}

/// The alert takes this overlay's place, and its button brings a new one.
void SetNameOverlayClass::refuse(std::string reason) {
    const auto askAgain = [&manager = scenes()] { manager.showOverlay(Route{}, {.isModal = true, .fade = 500ms}); };
    auto alert = Managers::Alerts::deadEnd(std::move(reason), askAgain);
    alert.hideWithoutAnimation = true;
    ui.alerts.showAlertOverlay(std::move(alert));
}

} // namespace Scenes::SceneClasses
