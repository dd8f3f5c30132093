#pragma once

#include "Views/ParentView.h"

namespace Managers {
class LotteryManager;
}
namespace Models::Replies {
struct LotteryStatus;
}

namespace Views {

class LotteryRowView;

/// The main menu's carousel: a card for each of the player's lotteries, shown in turn. It loads the cards, and a touch
/// on a loaded one opens the list of all lotteries. Centred on its position.
class LotteryContainerView : public ParentView {
public:
    LotteryContainerView(const Context& context, Managers::LotteryManager& lotteries,
                         const std::vector<int>& lotteryIds);

private:
    struct Card {
        int lotteryId;
        LotteryRowView* view;
    };

    void successCallback(const Models::Replies::LotteryStatus& reply);
    void showNextLotteryView();
    void openLotteries();

    Managers::LotteryManager& lotteries_;
    std::vector<Card> cards_;
    std::size_t visible_ = 0;
};

} // namespace Views
