/*
 * Runs one overlay in two modes, chosen by the route's type: entering a phone number, or entering
 * the code sent to it. The mode decides the heading, the prompt, whether there can be a cancel
 * button, and which request the confirm button sends. create() builds the text field hidden;
 * show() reveals it once the overlay is in place and hide() takes it away before the overlay
 * leaves. The route's callback is handed to the manager with the entry, and nothing here closes
 * the overlay.
 */
#include "Scenes/SceneClasses/MobileNumberVerificationOverlayClass.h"

#include "Components/UIComponents/ThemedWidgets.h"
#include "Data/Settings.h"
#include "Managers/Loaders/PlayerLoader.h"
#include "Managers/MobileNumberManager.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/StringTools.h"

namespace Scenes::SceneClasses {

MobileNumberVerificationOverlayClass::MobileNumberVerificationOverlayClass(
    const Views::Context& context, const Data::Settings& settings, const Models::PlayerModel& mainPlayer,
    Managers::MobileNumberManager& mobileNumbers, Managers::Loaders::PlayerLoader& playerLoader)
    : ParentSceneClass(context), settings_(settings), mainPlayer_(mainPlayer), mobileNumbers_(mobileNumbers),
      playerLoader_(playerLoader) {}

void MobileNumberVerificationOverlayClass::create() {
    // Kept because the entry field takes its width from this layer, which has the theme's maximum
    // width and not the screen's.
    const Rect& dim = addDimLayer(*this);
    Image& panel = addPanel(*this, paths.Overlay_Folder + "alertBackground.png");
    // Higher up on a phone, clear of its keyboard.
    if (ui.isTall())
        panel.setY(panel.y() * 0.8);

    addHeading(*this, asksForNumber() ? "شماره تلفن" : "تاییدیه",
               byTallness(theme.mobileOverlayTitleYRatioOnPhone, theme.mobileOverlayTitleYRatioOnTablet));
    buildButtons();
    buildEntry(dim.width());
}

void MobileNumberVerificationOverlayClass::buildButtons() {
    const double ratio = byTallness(theme.mobileOverlayButtonYRatioOnPhone, theme.mobileOverlayButtonYRatioOnTablet);
    auto& confirm = addOverlayButton("confirmButton", "confirmButton.png", ratio, [this] { didPressConfirmButton(); });
    // The way out to the main menu is offered only while the number is asked for, and not in the
    // store named here. In the other cases confirm stays alone on the centre line; with a second
    // button it moves to the right of it.
    if (asksForNumber() && settings_._storeId != Constants::Stores::Bazaar) {
        setSideBySide(confirm, addOverlayButton("cancelButton", "Cancel.png", ratio,
                                                [this] { playerLoader_.goToMainMenuScene(); }));
    }
}

void MobileNumberVerificationOverlayClass::buildEntry(double dimWidth) {
    // The width follows the dark layer, but the height follows the screen: one 480 high gives 160
    // times the theme's ratio.
    const Size fieldSize{theme.overlayBackFrameWidthRatio * dimWidth * theme.nameOverlayTextFieldWidthRatio * 0.8,
                         ui.screen().height / 3 * theme.nameOverlayTextFieldHeightRatio};
    field_ = &Components::UIComponents::addTextField(
        *this, ui,
        {.id = "textField", .size = fieldSize, .at = ui.centeredAt(byTallness(0.28, 0.4)), .isNumeric = true});
    // Although hidden, the field already has its place, which the prompt below is laid out from.
    field_->setVisible(false);

    // Unless the route asks for a set width, 0 is passed.
    const double wrapWidth = params<Route>().mustSetWidth ? ui.screen().width * theme.alertTextWidthRatio : 0;
    // The field's position supplies the prompt's x; its y is then replaced so that the text ends 5
    // above the field. Aligning the bottom edge lets a second line grow upwards, away from the
    // field.
    add<Text>({.text = prompt(),
               .font = theme.fontSet.normal,
               .size = theme.fontSizeSet.normal,
               .at = field_->position(),
               .wrapWidth = wrapWidth,
               .align = ui.paragraphAlign(),
               .maxLines = 2,
               .lineSpacing = 0.8})
        .setBottom(field_->top() - 5);
}

std::string MobileNumberVerificationOverlayClass::prompt() const {
    if (!asksForNumber()) {
        // A player without a number leaves a blank in the sentence.
        return "لطفا کدی که به شماره " + convertEnglishNumberToPersian(mainPlayer_.mobileNumber.value_or("")) +
               " فرستاده شده را وارد کنید.";
    }
    // While the loading scene is current this is a plain request for the number; elsewhere the
    // text adds that it is needed for recovery.
    return scenes().isCurrent<LoadingScene>() ? "لطفا شماره تلفن خود را وارد کنید."
                                              : "لطفا شماره تلفن خود را جهت بازیابی وارد کنید.";
}

void MobileNumberVerificationOverlayClass::show(Phase phase) {
    if (phase == Phase::Did)
        field_->setVisible(true);
}

void MobileNumberVerificationOverlayClass::hide(Phase phase) {
    if (phase == Phase::Will)
        field_->setVisible(false);
}

void MobileNumberVerificationOverlayClass::didPressConfirmButton() {
    // Editing ends before the text is read and sent.
    field_->endEditing();
    const auto& completion = params<Route>().completionCallback;
    if (asksForNumber())
        mobileNumbers_.sendMobileNumber(field_->text(), completion);
    else
        mobileNumbers_.sendVerificationCode(field_->text(), completion);
}

} // namespace Scenes::SceneClasses
