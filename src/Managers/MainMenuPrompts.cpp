#include "Managers/MainMenuPrompts.h"

#include "Engine/Scenes/SceneManager.h"
#include "Managers/Alerts.h"
#include "Managers/GameController.h"
#include "Managers/NotificationManager.h"
#include "Managers/RateMeManager.h"

namespace Managers {

void MainMenuPrompts::prompt(const Scenes::MainMenuScene::Params& occasion) {
    if (occasion.isNewPlayer)
        needs_.scenes.showOverlay(Scenes::SetNameOverlay{}, {.isModal = true, .fade = 500ms});
    else if (occasion.hasGameInvitation)
        offerInvitedGame();
    else if (occasion.returningFromGameResult)
        needs_.rateMe.checkAndPropose();
    else if (needs_.notifications.isOpennedGamewithGameRequestNotification)
        tellOfEndedGame();
}

void MainMenuPrompts::offerInvitedGame() {
    const auto accept = [this] {
        forgetInvitingPush();
        needs_.gameController.requestNewGame(true);
    };
    needs_.alerts.showAlertOverlay({.title = "دعوت به بازی",
                                    .contentText = "دوستات تو رو به یه بازی دعوت کردن. آیا میخوای وارد بازی بشی؟",
                                    .mustSetWidth = true,
                                    .firstButtonText = "بله",
                                    .firstButtonAction = accept,
                                    .hasSecondButton = true,
                                    .secondButtonText = "نه"});
}

void MainMenuPrompts::tellOfEndedGame() {
    needs_.alerts.showAlertOverlay({.title = "دعوت به بازی",
                                    .contentText = "بازی که بهش دعوت شده بودید، تموم شده.",
                                    .mustSetWidth = true,
                                    .firstButtonText = "باشه",
                                    .firstButtonAction = [this] { forgetInvitingPush(); }});
}

void MainMenuPrompts::forgetInvitingPush() {
    needs_.notifications.isOpennedGamewithGameRequestNotification = false;
}

} // namespace Managers
