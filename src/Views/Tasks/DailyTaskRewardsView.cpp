/*
 * Shows gold over experience in a box and swaps them for a tick. The box and its lines share one
 * group, so a single alpha hides them, while the tick lies outside that group and stays visible.
 */
#include "Views/Tasks/DailyTaskRewardsView.h"

#include "Utils/ToolBox/StringTools.h"
#include "Views/FitText.h"

namespace Views {

DailyTaskRewardsView::DailyTaskRewardsView(const Context& context, const Params& params)
    : ParentView(context, params.at), rewards_(add<Group>()),
      tick_(add<Image>(
          {.path = paths.Commons_Folder + "greenConfirmButton.png", .size = Size::square(params.size.height)})) {
    rewards_.add<Image>({.path = paths.Overlay_Folder + "taskRowBackground.png", .size = params.size});
    addReward("Coin.png", params.goldReward, params.size.width).setBottom(-1);
    addReward("xp.png", params.xpReward, params.size.width).setTop(1);
    tick_.setAlpha(0);
}

void DailyTaskRewardsView::showCompletionLayer(bool isAnimated) {
    rewards_.setAlpha(0);
    if (!isAnimated)
        return tick_.setAlpha(1);
    tick_.setScale(0.3);
    tick_.animate({.time = 100ms, .scale = 1, .alpha = 1});
}

void DailyTaskRewardsView::completeWithClaim(std::function<void()> onComplete) {
    // The squash takes 450 ms and the stretch 100; then the tick grows in while the view returns
    // to scale 1, both in 100 ms. The caller's callback thus runs after about 650 ms.
    animateInTurn({{.time = 450ms, .xScale = 0.96, .yScale = 0.88},
                   {.time = 100ms, .xScale = 1.2, .yScale = 1.06, .onComplete = [this] { showCompletionLayer(true); }},
                   {.time = 100ms, .scale = 1, .onComplete = std::move(onComplete)}});
}

Engine::Group& DailyTaskRewardsView::addReward(const std::string& icon, int amount, double boxWidth) {
    auto& line = rewards_.add<Group>();
    auto& picture = line.add<Image>({.path = paths.Commons_Folder + icon, .size = Size::square(13)});
    picture.setLeft(5 - boxWidth / 2);
    auto& text = line.add<Text>({.text = "+" + convertEnglishNumberToPersian(amount),
                                 .font = theme.fontSet.bold,
                                 .size = theme.fontSizeSet.verySmall});
    // In a box 80 wide the icon spans -35 to -22 and the text starts at -18, which leaves 40 + 18
    // - 2 = 56 for it.
    const double left = picture.right() + 4;
    fitText(text, boxWidth / 2 - left - 2).setLeft(left);
    return line;
}

} // namespace Views
