/*
 * Picks what the main menu shows on arrival. The choice is handed to the storage warning as a
 * callback, and the server's notices are released after that. It reads the occasion's flags first
 * and then a flag on the notification manager, which both invitation paths clear through their
 * alert's callback.
 */
#include "Managers/MainMenuPrompts.h"

#include "Engine/Scenes/SceneManager.h"
#include "Managers/Alerts.h"
#include "Managers/GameController.h"
#include "Managers/NotificationManager.h"
#include "Managers/RateMeManager.h"
#include "Managers/ServerNotices.h"
#include "Managers/StorageWarning.h"

namespace Managers {

void MainMenuPrompts::prompt(const Scenes::MainMenuScene::Params& occasion) {
    // The occasion is captured by copy, so the choice still has it if it runs after this call has
    // returned.
    needs_.storageWarning.showWaiting([this, occasion] { choose(occasion); });
    // After the prompt was asked for: asking for an overlay drops a notice asked for before it in the same moment.
    needs_.notices.release();
}

// The branches exclude each other, so their order is the priority: with both hasGameInvitation and
// returningFromGameResult set, the game is offered and the rating is not proposed.
void MainMenuPrompts::choose(const Scenes::MainMenuScene::Params& occasion) {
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
        // If the flag stayed set, a later visit to the menu with no other occasion would say that
        // the game has ended.
        forgetInvitingPush();
        needs_.gameController.requestNewGame(true);
    };
    needs_.alerts.showAlertOverlay(Alerts::question(
        "دعوت به بازی",
        "دوستات تو رو به یه بازی دعوت کردن. آیا می‌خوای وارد بازی بشی؟",
        "بله", accept));
}

void MainMenuPrompts::tellOfEndedGame() {
    needs_.alerts.showAlertOverlay(
        Alerts::notice("دعوت به بازی", "بازی که بهش دعوت شده بودید، تموم شده.", [this] { forgetInvitingPush(); }));
}

void MainMenuPrompts::forgetInvitingPush() {
    needs_.notifications.isOpennedGamewithGameRequestNotification = false;
}

} // namespace Managers
