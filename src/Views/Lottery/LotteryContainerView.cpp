/*
 * Stacks a card for each lottery in one place, fills the cards as the replies arrive, and fades
 * from one to the next on a timer. A touch on a filled card asks for the whole list and opens the
 * lottery scene with it. `visible_` is the index in `cards_` of the card on show.
 */
#include "Views/Lottery/LotteryContainerView.h"

#include "Engine/Scenes/SceneManager.h"
#include "Managers/LotteryManager.h"
#include "Managers/Routes.h"
#include "Views/Lottery/LotteryRowView.h"

#include <algorithm>

namespace Views {

LotteryContainerView::LotteryContainerView(const Context& context, Managers::LotteryManager& lotteries,
                                           const std::vector<int>& lotteryIds)
    : ParentView(context, {}, "lotteryCarousel"), lotteries_(lotteries) {
    for (const int lotteryId : lotteryIds) {
        auto& card = add<LotteryRowView>(ui);
        card.setAlpha(0);
        // `cards_` is still empty for the first card alone, so only that one starts visible.
        card.setVisible(cards_.empty());
        cards_.push_back({lotteryId, &card});
        lotteries.getLotteriesData(scope, lotteryId, [this](const auto& reply) { successCallback(reply); });
    }
    // With a single card, the leaving and the coming one would be the same.
    if (cards_.size() > 1)
        scope.every(4000ms, [this] { showNextLotteryView(); });
}

/// The replies come in any order, so each finds its card by the lottery that it lists first.
void LotteryContainerView::successCallback(const Replies::LotteryStatus& reply) {
    // Without a lottery in the reply the card stays as it was, and gets no touch action.
    if (!reply.lotteries || reply.lotteries->empty())
        return;
    const Models::LotteryModel lottery(reply.lotteries->front());
    // The search goes on after a match, so an id given twice fills both of its cards.
    for (const Card& card : cards_) {
        if (card.lotteryId != lottery.id)
            continue;
        card.view->didGetData(lottery);
        card.view->onTouchEnded([this] { openLotteries(); });
    }
}

void LotteryContainerView::showNextLotteryView() {
    LotteryRowView& leaving = *cards_[visible_].view;
    // Three cards follow each other as 0, 1, 2, 0.
    visible_ = (visible_ + 1) % cards_.size();
    LotteryRowView& coming = *cards_[visible_].view;
    coming.setAlpha(0);
    coming.setVisible(true);
    leaving.animate({.time = 900ms, .alpha = 0, .onComplete = [&leaving] { leaving.setVisible(false); }});
    // The new card starts 200 ms before the old one is gone and is done after 1600 ms, well before
    // the next change at 4000 ms.
    coming.animate({.time = 900ms, .delay = 700ms, .alpha = 1});
}

void LotteryContainerView::openLotteries() {
    lotteries_.getLotteriesData(scope, [this](const Replies::LotteryStatus& reply) {
        // A card's own reply may still be on its way, and must not be taken for the list.
        const auto awaitsIt = [&](const Card& card) { return card.lotteryId == reply.id && card.view->isLoading(); };
        if (std::ranges::any_of(cards_, awaitsIt))
            return successCallback(reply);
        // A reply that carries no lotteries opens the scene with an empty list.
        runtime().scenes().gotoScene(
            Scenes::LotteryScene{.lotteriesData = reply.lotteries.value_or(std::vector<Wire::LotteryModel>{})});
    });
}

} // namespace Views
