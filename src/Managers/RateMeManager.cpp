/*
 * Counts games in the saved settings and, when enough have been played and the last proposal is
 * old enough, shows a dialog whose first button opens the store's link. A saved didRate of 1 ends
 * both the counting and the asking.
 */
#include "Managers/RateMeManager.h"

#include "Data/Settings.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/Dialogs.h"
#include "Managers/Alerts.h"
#include "Models/Amount.h"

namespace Managers {

using Models::SettingsModel;

void RateMeManager::checkAndPropose() {
    SettingsModel saved(storage_);
    if (saved.getProperty(SettingsModel::didRate) == 1)
        return;
    const int gameCount = Models::toAmount(saved.getProperty(SettingsModel::gameCount)) + 1;
    saved.setProperty(SettingsModel::gameCount, gameCount);
    saved.save();

    const auto lastPropose = saved.getProperty(SettingsModel::lastPropose);
    const auto longEnoughAgo = storage_.services.clock.now() - Constants::RateShowNextProposalDelay;
    // A player who was never asked is due at once. Otherwise the comparison is strict: with a
    // delay of 100 and a clock at 250, a proposal at 149 is due again and one at 150 is not.
    const bool isDue = !lastPropose || (*lastPropose > 0 && *lastPropose < longEnoughAgo.count());
    if (isDue && gameCount >= Constants::RateShowMinimumGameCount)
        showRateDialog();
}

void RateMeManager::showRateDialog() {
    SettingsModel saved(storage_);
    // Saved as the dialog is shown, so the delay starts anew whichever way the player answers.
    saved.setProperty(SettingsModel::lastPropose, storage_.services.clock.now().count());
    saved.save();
    alerts_.showAlertOverlay(
        {.title = "دمت گرم",
         .contentText = "حیف این بازی ایرانی نیست که بهش پنج ستاره ندادید؟ لطفا ما رو با یه امتیاز خوب حمایت کنید",
         .mustSetWidth = true,
         .firstButtonAction = [this] { rateMeNow(); },
         .hasSecondButton = true});
}

void RateMeManager::rateMeNow() {
    SettingsModel saved(storage_);
    saved.setProperty(SettingsModel::didRate, 1);
    saved.save();
    const auto link = settings_.RateURLs.find(settings_._storeId);
    if (link != settings_.RateURLs.end() && !link->second.empty())
        storage_.services.dialogs.openURL(link->second);
}

} // namespace Managers
