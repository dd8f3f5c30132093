/*
 * Builds a lottery's card in three looks through one private constructor. The background and the
 * ring are made once, while the texts and the prize go into details_, which showLottery empties
 * and fills again. A carousel card starts from a default model at half opacity with a spinner on
 * it; didGetData discards the spinner, restores the opacity and redraws with the real lottery. The
 * texts all pass through addLine, which fits them to the room they are given.
 */
#include "Views/Lottery/LotteryRowView.h"

#include "Components/UIComponents/CircularProgressBarComponent.h"
#include "Components/UIComponents/ThemedWidgets.h"
#include "Utils/ToolBox/StringTools.h"
#include "Views/FitText.h"

#include <array>

namespace Views {
namespace {

using Components::UIComponents::CircularProgressBarComponent;

constexpr double chanceY = -6;
constexpr double titleRatio = 0.52;
constexpr double columnWidth = 122; // Between the ring and the prize.
// Indexed by the prize's id less one: id 1 is 39 by 68, and id 4 is 78 by 38.
constexpr std::array<Engine::Size, 4> prizeIconSizes{{{39, 68}, {94, 67}, {82, 68}, {78, 38}}};

// A rank limit comes before a score limit, so a lottery with both names the rank alone. With
// neither, the text speaks of registration until the draw.
std::string conditionOf(const Models::LotteryModel& lottery) {
    if (lottery.minRank)
        return "رتبه زیر " + convertEnglishNumberToPersian(*lottery.minRank);
    if (lottery.minScore)
        return convertEnglishNumberToPersian(*lottery.minScore) + " امتیاز";
    return "ثبت\u200Cنام تا قرعه\u200Cکشی";
}

} // namespace

LotteryRowView::LotteryRowView(const Context& context, const Models::LotteryModel& lottery)
    : LotteryRowView(context, lottery, Look::List) {}

LotteryRowView::LotteryRowView(const Context& context)
    : LotteryRowView(context, Models::LotteryModel(Wire::LotteryModel{}), Look::Loading) {
    auto& spinner = add<Group>();
    // Its golden dots would be lost on the golden card.
    spinner.add<Circle>({.radius = 16, .fill = theme.lotteryScenePrimaryTextColor});
    Components::UIComponents::addSpinner(spinner, paths.WaitingScene_Folder).start();
    // isLoading reads this reference, so there is no separate flag to keep in step with the
    // spinner.
    spinner_ = spinner;
    setAlpha(0.5);
}

LotteryRowView::LotteryRowView(const Context& context, const Models::LotteryModel& lottery, Look look)
    : ParentView(context, {}, "lotteryCard"),
      background_(add<Image>({.path = paths.LotteryScene_Folder + "rowBackground.png",
                              .size = {theme.lotteryRowBackgroundWidth, theme.lotteryRowBackgroundHeight}})),
      ring_(add<CircularProgressBarComponent>(ui, {.id = "lotteryProgressBar",
                                                   .baseImage = paths.LotteryScene_Folder + "progressFillImage.png",
                                                   .fillImage = paths.LotteryScene_Folder + "progressBaseImage.png",
                                                   .size = theme.lotteryRowProgressBarSize,
                                                   .at = {0, -3}})),
      details_(add<Group>()) {
    ring_.setLeft(background_.left());
    showLottery(lottery, look);
}

void LotteryRowView::didGetData(const Models::LotteryModel& lottery) {
    discard(spinner_);
    setAlpha(1);
    showLottery(lottery, Look::Carousel);
}

void LotteryRowView::showLottery(const Models::LotteryModel& lottery, Look look) {
    // Without this, a second call would draw the new texts over the old ones.
    details_.removeChildren();
    ring_.setValue(lottery.chanceProgression, true);
    addChances(lottery.currentChance);
    if (lottery.prize)
        addPrize(lottery.prize->id, look == Look::List ? 0.9 : 1);
    addLine(lottery.name, theme.fontSizeSet.big, {xAt(titleRatio), 0}, columnWidth)
        .setTop(background_.top() + 0.1 * background_.height());
    // What it takes to enter matters only to a player without a chance. The loading card leaves it
    // out, since its model describes no real lottery.
    if (lottery.currentChance == 0 && look != Look::Loading)
        addCondition(lottery);
    // Only a list card with a remaining score of exactly 0 drops this line. An absent score does
    // not equal 0, so the line then stays and shows 0.
    if (look != Look::List || lottery.remainingScoreUntilNextChance != 0) {
        addLine(convertEnglishNumberToPersian(lottery.remainingScoreUntilNextChance.value_or(0)) +
                    " امتیاز تا شانس بعدی",
                theme.fontSizeSet.small, {xAt(0.62), background_.bottom() - 0.16 * background_.height()},
                0.6 * background_.width());
    }
}

// The label's place is worked out from the height that the number would have without shrinking.
// Say the full size is 40 and a long number shrank to 20, with a height of 24: 24 / 20 * 40 gives
// back 48, half of it is 24, and the label's bottom is -6 + 24 + 2 = 20, the same as under a short
// number.
void LotteryRowView::addChances(int count) {
    const double room = ring_.width() / 2;
    Text& number = addLine(convertEnglishNumberToPersian(count), theme.fontSizeSet.veryBig, {xAt(0.17), chanceY}, room);
    Text& label = addLine("شانس", theme.fontSizeSet.medium, {number.x(), 0}, room);
    // The label keeps the place that it has under a number of full size.
    label.setBottom(chanceY + number.height() / number.fontSize() * theme.fontSizeSet.veryBig / 2 + 2);
    number.setColor(theme.lotterySceneSecondaryTextColor);
    label.setColor(theme.lotterySceneSecondaryTextColor);
}

void LotteryRowView::addCondition(const Models::LotteryModel& lottery) {
    const Text& label = addLine("شرط ورود:", theme.fontSizeSet.medium, {xAt(titleRatio), chanceY}, columnWidth);
    // The first line's position supplies the column's x; setTop then replaces the y, so that the
    // condition stands right below it.
    addLine(conditionOf(lottery), theme.fontSizeSet.medium, label.position(), columnWidth).setTop(label.bottom());
}

void LotteryRowView::addPrize(int prizeId, double scale) {
    // Ids outside 1 to 4 have no size in the table, so the card goes without a prize rather than
    // reading past the array's ends.
    if (prizeId < 1 || prizeId > std::ssize(prizeIconSizes))
        return;
    details_
        .add<Image>({.path = paths.LotteryScene_Folder + "rewardIcon" + std::to_string(prizeId) + ".png",
                     .size = prizeIconSizes[prizeId - 1] * scale,
                     .at = {0, chanceY}})
        .setRight(background_.right() - 20);
}

// The text is already fitted when it is returned, so a caller's setTop or setBottom works with its
// final height. The last argument to fitText is never above the size that the text starts with.
Engine::Text& LotteryRowView::addLine(std::string text, double size, Point at, double room) {
    auto& line = details_.add<Text>({.text = std::move(text),
                                     .font = theme.fontSet.bold,
                                     .size = size,
                                     .color = theme.lotteryScenePrimaryTextColor,
                                     .at = at});
    return fitText(line, room, std::min(size, theme.fontSizeSet.normal));
}

double LotteryRowView::xAt(double widthRatio) const {
    // On a card 400 wide around 0, a ratio of 0.17 gives -200 + 68 = -132.
    return background_.left() + widthRatio * background_.width();
}

} // namespace Views
