/*
 * Sorts the server's notifications by type into update prompts, game invitations, task banners and
 * plain messages, or keeps them while a hold is on. The optional list is both the switch and the
 * queue: while it has a value, new notices are appended to it, and release sends each of them
 * through the same sorting again. The texts are shown as alerts, while a task goes to the banners.
 */
#include "Managers/ServerNotices.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Services/Dialogs.h"
#include "Managers/Alerts.h"
#include "Managers/GameController.h"
#include "Managers/Routes.h"
#include "Managers/TaskBanners.h"
#include "Models/AchievementModel.h"
#include "Models/PlayerModel.h"
#include "Models/Replies.h"

namespace Managers {

using Models::Replies::Notification;

void ServerNotices::present(const Notification& notice) {
    // This comes before the type is looked at, so updates and task banners wait as well. Whether
    // an invitation can be shown is therefore judged at the release, not on arrival.
    if (held_)
        return held_->push_back(notice);
    using Type = Constants::In_Game_Notification_Type;
    // A notice without a type still reaches the player, as a message with one button.
    if (!notice.notificationType)
        return showMessage(notice, false);
    switch (*notice.notificationType) {
    case Type::ForceUpdate:
        return offerUpdate(notice, false);
    case Type::SoftNotice:
        return offerUpdate(notice, true);
    case Type::Task:
        // A task notice that brings no achievement is dropped, not shown as a message.
        if (notice.achievement)
            needs_.taskBanners.announce(Models::AchievementModel(*notice.achievement));
        return;
    case Type::GameWithFriends:
        return offerGame(notice);
    case Type::PersuasiveMessage:
        return showMessage(notice, true);
    default:
        return showMessage(notice, false);
    }
}

void ServerNotices::hold() {
    // Calling emplace on a list that exists would replace it with an empty one and lose what was
    // kept.
    if (!held_)
        held_.emplace();
}

void ServerNotices::release() {
    if (!held_)
        return;
    // The hold has to be over before the loop starts: while held_ has a value, even a moved-from
    // list, present would store each notice again and show none.
    const std::vector<Notification> held = std::move(*held_);
    held_.reset();
    for (const Notification& notice : held)
        present(notice);
}

void ServerNotices::offerUpdate(const Notification& notice, bool mayWait) {
    // The action captures the dialogs and its own copy of the address, so it does not depend on
    // the notice, which may be gone when the button is pressed. Without an address the button
    // opens nothing.
    const auto openLink = [&dialogs = needs_.runtime.services().dialogs, url = notice.url.value_or("")] {
        if (!url.empty())
            dialogs.openURL(url);
    };
    // A forced update has one button only; a soft one gets a second, to put it off.
    needs_.alerts.showUnlessReplaced({.title = "بروزرسانی",
                                      .contentText = notice.content.value_or(""),
                                      .mustSetWidth = true,
                                      .firstButtonText = "باشه",
                                      .firstButtonAction = openLink,
                                      .hasSecondButton = mayWait,
                                      .secondButtonText = "بعدا"});
}

void ServerNotices::offerGame(const Notification& notice) {
    // Before the login's answer there is no player to join with, and the answer tells of the invitation again. From
    // the answer on, it is held for the login's screen, by which the player is filled in.
    if (needs_.runtime.scenes().isCurrent<Scenes::GameScene>() || !needs_.mainPlayer.isLoaded())
        return;
    needs_.alerts.showUnlessReplaced(Alerts::question("پیام", notice.content.value_or(""), "بله",
                                                      [this] { needs_.gameController.requestNewGame(true); }));
}

void ServerNotices::showMessage(const Notification& notice, bool mayDecline) {
    // Neither button is given an action here; mayDecline decides only whether the second one is
    // there.
    needs_.alerts.showUnlessReplaced({.title = "پیام",
                                      .contentText = notice.content.value_or(""),
                                      .mustSetWidth = true,
                                      .firstButtonText = "باشه",
                                      .hasSecondButton = mayDecline,
                                      .secondButtonText = "نه"});
}

} // namespace Managers
