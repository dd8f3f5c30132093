/*
 * Runs a task banner through its life: a thin strip drops from above the screen, widens, shows its
 * box and text, ticks the box if the task is done, and leaves. The stages start one another from
 * completion callbacks and a timer, so cancelling those stops the chain. That is why show() and an
 * animated hide() call clearTimers() before they start anything.
 */
#include "Views/Tasks/DailyTaskNotificationView.h"

namespace Views {
namespace {

constexpr double topMargin = 20;
constexpr double startMargin = 50;
constexpr double checkBoxY = -4;

} // namespace

DailyTaskNotificationView::DailyTaskNotificationView(const Context& context, const std::string& text)
    : ParentView(context, context.centeredAt(0), "taskBanner"),
      frame_(add<Rect>({.size = {ui.screen().width * theme.dailyTaskNotificationViewWidthRatio,
                                 ui.screen().height * theme.dailyTaskNotificationViewHeightRatio},
                        .cornerRadius = 10,
                        .fill = theme.mainMenuSceneBackground,
                        .stroke = {1, theme.colorSet.white}})),
      checkBox_(add<Rect>({.size = Size::square(25), .image = paths.Commons_Folder + "check_sign_off.png"})),
      text_(add<Text>({.text = text,
                       .font = theme.fontSet.bold,
                       .size = theme.fontSizeSet.small,
                       .color = theme.dailyNotificationDescColor,
                       .wrapWidth = 0.6 * frame_.width(),
                       .align = ui.paragraphAlign(),
                       .maxLines = 3,
                       .lineSpacing = 0.9})) {
    checkBox_.setRight(frame_.right() - 20);
    text_.setRight(checkBox_.left() - 10);
    text_.setAlpha(0);
    // Starts wholly above the top edge. A frame 60 high has its centre at -50 - 30 = -80 and comes
    // to rest at 20 + 30 = 50.
    setY(-startMargin - frame_.height() / 2);
    setAlpha(0);
    // A touch skips the wait of a second that hide() has by default.
    onTouchEnded([this] { hide(true, 0ms); });
}

void DailyTaskNotificationView::show(bool isCompleted, bool isAnimated) {
    clearTimers();
    toFront();
    if (!isAnimated) {
        setY(restingY());
        setAlpha(1);
        checkBox_.setY(checkBoxY);
        text_.setAlpha(1);
        if (isCompleted)
            complete(false);
        return;
    }
    setScale(0.02, 1);
    checkBox_.setY(-checkBox_.height() / 2);
    text_.setY(-text_.height() / 2);
    // The fade lasts 600 ms and the two steps below 480 ms together, so the banner is still
    // gaining its last opacity when reveal() begins.
    animate({.time = 600ms, .alpha = 1, .easing = Easing::outSine});
    animateInTurn({{.time = 240ms, .y = restingY(), .easing = Easing::inCubic},
                   {.time = 240ms, .xScale = 1, .onComplete = [this, isCompleted] { reveal(isCompleted); }}});
}

void DailyTaskNotificationView::hide(bool isAnimated, Engine::Duration delay) {
    if (!isAnimated)
        return removeSelf();
    // Without this, a touch during the entrance would leave reveal() to come, and that would call
    // hide() again.
    clearTimers();
    // With a rest at 50 the target is -50, which leaves a frame 60 high 20 above the edge.
    animate({.time = 450ms, .delay = delay, .y = -restingY(), .alpha = 0, .onComplete = [this] { removeSelf(); }});
}

void DailyTaskNotificationView::reveal(bool isCompleted) {
    const auto conclude = [this, isCompleted] {
        if (isCompleted)
            complete(true, [this] { hide(true); });
        else
            hide(true);
    };
    checkBox_.animate({.time = 450ms, .y = checkBoxY});
    text_.animate(
        {.time = 450ms, .y = 0, .alpha = 1, .onComplete = [this, conclude] { scope.after(500ms, conclude); }});
}

void DailyTaskNotificationView::complete(bool isAnimated, std::function<void()> onComplete) {
    checkBox_.setImage(paths.Commons_Folder + "check_sign.png");
    // The callback belongs to the animated path alone; show() without animation passes none, and
    // the banner stays.
    if (!isAnimated)
        return;
    checkBox_.setScale(1.5);
    checkBox_.animate({.time = 200ms, .scale = 1, .onComplete = std::move(onComplete)});
}

void DailyTaskNotificationView::clearTimers() {
    scope.clear();
    cancelTransitions();
    checkBox_.cancelTransitions();
    text_.cancelTransitions();
}

double DailyTaskNotificationView::restingY() const {
    return topMargin + frame_.height() / 2;
}

} // namespace Views
