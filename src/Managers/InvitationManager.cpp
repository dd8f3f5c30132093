/*
 * Claims the reward for an invitation code from the server, and hands the player's own code to the
 * social share. A claim's reply goes into the shared player model first, then out to the rest of
 * the game as a gold event, and last to the player as an alert.
 */
#include "Managers/InvitationManager.h"

#include "Data/Definitions/EventData.h"
#include "Engine/Core/Runtime.h"
#include "Managers/Alerts.h"
#include "Managers/NetworkManager.h"
#include "Managers/SocialManager.h"
#include "Models/Amount.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/StringTools.h"

namespace Managers {

void InvitationManager::claimInvitationReward(std::string inviteCode) {
    const auto onRewarded = [this](const Replies::PlayerClaimInvitationReward& reply) {
        // A reply without gold keeps the balance: with 120 in the model and no value in the reply,
        // the result is toAmount of that same 120.
        mainPlayer_.gold = Models::toAmount(reply.gold.value_or(mainPlayer_.gold));
        mainPlayer_.invitedBy = reply.invitedBy;
        runtime_.dispatch(EventData::Update_Gold{.value = mainPlayer_.gold});

        const std::string reward = convertEnglishNumberToPersian(Models::toAmount(reply.addedGold));
        alerts_.showAlertOverlay(Alerts::notice("جایزه", "شما برنده " + reward + " سکه رایگان شدید."));
    };
    network_.requestOnce(scope_, Requests::PlayerClaimInvitationReward{std::move(inviteCode)}, onRewarded);
}

bool InvitationManager::isInvitedBy() const {
    return mainPlayer_.invitedBy != "0";
}

void InvitationManager::shareInvitationCode() {
    social_.shareText("بازی تیلوکا رو نصب کن و با زدن کد " + mainPlayer_.inviteCode.value_or("") +
                      " برنده سکه رایگان شو.");
}

} // namespace Managers
