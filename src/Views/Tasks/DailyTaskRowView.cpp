/*
 * Builds a task's row from right to left and leads it through the claim. The constructor picks the
 * state: a tick for a claimed reward, a key that appears for a completed task, otherwise just the
 * reward box. A press asks the AchievementManager to claim, and the callback given to it starts
 * showClaimed(), which swaps the box for the tick and puts the key away. For a task the key is
 * built in every state, at alpha 0 until it is offered.
 */
#include "Views/Tasks/DailyTaskRowView.h"

#include "Components/UIComponents/ButtonComponent.h"
#include "Components/UIComponents/CircularProgressBarComponent.h"
#include "Managers/AchievementManager.h"
#include "Models/AchievementModel.h"
#include "Utils/ToolBox/StringTools.h"
#include "Views/Tasks/DailyTaskRewardsView.h"

namespace Views {
namespace {

using Components::UIComponents::ButtonComponent;
using Components::UIComponents::CircularProgressBarComponent;

constexpr double sideMargin = 14;
constexpr double hiddenKeyScale = 0.3;

} // namespace

// Leaves rewards_ and claimButton_ null, so nothing may call offerClaim() or showClaimed() on this
// row.
DailyTaskRowView::DailyTaskRowView(const Context& context) : ParentView(context), background_(addBackground()) {
    add<Rect>({.size = background_.bounds().grown(-3).size(),
               .cornerRadius = 12,
               .fill = theme.colorSet.black.withAlpha(0.3)});
    add<Text>({.text = "فعلا ماموریتی نداری", .font = theme.fontSet.bold, .size = theme.fontSizeSet.small});
}

DailyTaskRowView::DailyTaskRowView(const Context& context, const Models::AchievementModel& task,
                                   Managers::AchievementManager& tasks)
    : ParentView(context), background_(addBackground()) {
    // The ring comes first because the text ends 10 to the left of it.
    buildText(task, buildProgress(task.progressionPercentage).left() - 10);
    buildReward(task);
    // The handler has its own copy of the id but only a reference to the manager, which must
    // outlive the key.
    claimButton_->onRelease = [this, &tasks, taskId = task.id] {
        tasks.claimTaskReward(scope, taskId, [this] { showClaimed(); });
    };
    // Claimed is tested first, so a task that is also completed gets the tick and no second offer.
    if (task.status == Constants::Achievement_Status::Claimed)
        rewards_->showCompletionLayer(false);
    else if (task.isCompleted)
        offerClaim();
}

Engine::Image& DailyTaskRowView::addBackground() {
    return add<Image>({.path = paths.Overlay_Folder + "taskRowBackground.png",
                       .size = {theme.dailyTaskRowBackgroundWidth, theme.dailyTaskRowBackgroundHeight}});
}

Engine::DisplayObject& DailyTaskRowView::buildProgress(int percentage) {
    auto& ring =
        add<CircularProgressBarComponent>(ui, {.id = "taskProgressBar",
                                               .baseImage = paths.Commons_Folder + "circularProgressFill.png",
                                               .fillImage = paths.Commons_Folder + "circularProgressBase.png"});
    ring.setRight(background_.right() - sideMargin);
    ring.setValue(percentage, true);
    add<Text>({.text = convertEnglishNumberToPersian(percentage) + "%",
               .font = theme.fontSet.bold,
               .size = theme.fontSizeSet.small,
               .at = ring.position()});
    return ring;
}

void DailyTaskRowView::buildText(const Models::AchievementModel& task, double rightEdge) {
    const std::string progress = " ( " + convertEnglishNumberToPersian(task.currentValue) + "/" +
                                 convertEnglishNumberToPersian(task.targetValue) + " ) ";
    add<Text>({.text = task.desc + progress,
               .font = theme.fontSet.bold,
               .size = theme.fontSizeSet.small,
               .wrapWidth = theme.dailyTaskDescWidthRatio * background_.width(),
               .align = ui.paragraphAlign(),
               .maxLines = 4})
        .setRight(rightEdge);
}

// The box has to exist before the key, which takes its position from it.
void DailyTaskRowView::buildReward(const Models::AchievementModel& task) {
    rewards_ =
        &add<DailyTaskRewardsView>(ui, {.size = {theme.dailyTaskRewardBackgroundWidthRatio * background_.width(),
                                                 theme.dailyTaskRewardBackgroundHeightRatio * background_.height()},
                                        .goldReward = task.goldReward,
                                        .xpReward = task.xpReward});
    rewards_->setLeft(background_.left() + sideMargin);
    claimButton_ =
        &add<ButtonComponent>(ui, {.id = "claimButton",
                                   .imageName = paths.Overlay_Folder + "button.png",
                                   .size = {theme.dailyTaskClaimButtonWidth, theme.dailyTaskClaimButtonHeight},
                                   .at = rewards_->position(),
                                   .label = "دریافت",
                                   .fontSize = theme.fontSizeSet.small});
    claimButton_->setBottom(background_.bottom() - 5);
    claimButton_->setAlpha(0);
}

void DailyTaskRowView::offerClaim() {
    const auto showKey = [this] {
        claimButton_->setScale(hiddenKeyScale);
        claimButton_->animate({.time = 300ms, .scale = 1, .alpha = 1});
    };
    // The box moves up until its top is 9 below the row's, to make room for the key. In a row 80
    // high, a box 40 high goes to -40 + 9 + 20 = -11. The key follows after 600 + 400 ms.
    rewards_->animate(
        {.time = 400ms, .delay = 600ms, .y = background_.top() + 9 + rewards_->height() / 2, .onComplete = showKey});
}

void DailyTaskRowView::showClaimed() {
    // Disabled at once, since the key stays on show, dimmed, until the box has turned into the
    // tick.
    claimButton_->setEnabled(false);
    claimButton_->setAlpha(0.5);
    // Runs when the key has faded out, so the jump back to full scale is not seen. The box then
    // returns to the middle of the row.
    const auto settle = [this] {
        claimButton_->setScale(1);
        rewards_->animate({.time = 100ms, .y = 0});
    };
    // The animations outlive this call, so settle is captured by value. The whole sequence takes
    // about 650 + 200 + 100 = 950 ms.
    rewards_->completeWithClaim([this, settle] {
        claimButton_->animate({.time = 200ms, .scale = hiddenKeyScale, .alpha = 0, .onComplete = settle});
    });
}

} // namespace Views
