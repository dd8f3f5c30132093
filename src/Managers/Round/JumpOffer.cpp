#include "Managers/Round/JumpOffer.h"

#include "Managers/Alerts.h"
#include "Managers/NetworkManager.h"
#include "Managers/Round/ScoreKeeper.h"

namespace Managers::Round {

void JumpOffer::begin() {
    round_.scope.listen([this](const EventData::Offer_Jump& event) { show(event); });
}

/// If another alert takes this one's place, the selection stays and can be submitted again.
void JumpOffer::show(const EventData::Offer_Jump& event) {
    const Offer offer{event.word, event.onSuccess, event.onFail};
    auto alert = Alerts::question("سکه", event.alertText, "بله", round_.scope.guard([this, offer] { buy(offer); }));
    alert.secondButtonAction = offer.onFail;
    round_.alerts.showAlertOverlay(std::move(alert));
}

void JumpOffer::buy(const Offer& offer) {
    // A hint may have brought this very word while the offer stood.
    if (scores_.hasScored(offer.word))
        return;
    if (round_.mainPlayer.gold <= round_.mainPlayer.jumpCost)
        return refuse(offer);

    // The server does not know a tutorial round, and could only refuse.
    if (round_.isTutorial) {
        round_.setGold(round_.mainPlayer.gold - round_.mainPlayer.jumpCost);
        return offer.onSuccess();
    }

    round_.network.request(replies_, Requests::GameJump{.gameId = round_.game->id},
                           [this, offer, round = round_.scope.lifetime()](const Replies::GameJump& reply) {
                               round_.setGold(reply.player.gold);
                               if (!round.isAlive() || scores_.hasScored(offer.word))
                                   return;
                               if (reply.player.gold.value_or(0) < 0)
                                   refuse(offer);
                               else
                                   offer.onSuccess();
                           });
}

void JumpOffer::refuse(const Offer& offer) {
    round_.warn("دیگه سکه نداری!");
    offer.onFail();
}

} // namespace Managers::Round
