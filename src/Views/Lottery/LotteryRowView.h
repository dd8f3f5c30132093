#pragma once

#include "Models/LotteryModel.h"
#include "Views/ParentView.h"

namespace Components::UIComponents {
class CircularProgressBarComponent;
}

namespace Views {

/// A lottery's card: the player's chances in a ring, the title, what it takes to enter, and the prize.
class LotteryRowView : public ParentView {
public:
    /// A card of the list.
    LotteryRowView(const Context& context, const Models::LotteryModel& lottery);
    /// A card of the carousel, which shows a spinner until it gets its data.
    explicit LotteryRowView(const Context& context);

    void didGetData(const Models::LotteryModel& lottery);
    [[nodiscard]] bool isLoading() const { return static_cast<bool>(spinner_); }

private:
    enum class Look { List, Carousel, Loading };

    LotteryRowView(const Context& context, const Models::LotteryModel& lottery, Look look);

    void showLottery(const Models::LotteryModel& lottery, Look look);
    void addChances(int count);
    void addCondition(const Models::LotteryModel& lottery);
    void addPrize(int prizeId, double scale);
    Text& addLine(std::string text, double size, Point at, double room);
    /// A place by its fraction of the card's width from the left edge.
    [[nodiscard]] double xAt(double widthRatio) const;

    Image& background_;
    Components::UIComponents::CircularProgressBarComponent& ring_;
    Group& details_;
    Weak<DisplayObject> spinner_;
};

} // namespace Views
