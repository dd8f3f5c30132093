/*
 * Two texts share one place in the frame and fade in turn every five seconds: a group with the
 * remaining time and its caption, and the place of the draw. isTimeShown_ says whose turn it is,
 * and startSwitching sets it together with both alphas and the timer. The time's text is worked
 * out in the constructor and in setTime, not by the timer, so it counts down only as often as
 * setTime is called.
 */
#include "Views/Lottery/LotteryRemainingTimeView.h"

#include "Engine/Services/Clock.h"
#include "Utils/ToolBox/TimeTools.h"

namespace Views {

LotteryRemainingTimeView::LotteryRemainingTimeView(const Context& context, Point position)
    : ParentView(context, position),
      frame_(add<Image>({.path = paths.LotteryScene_Folder + "frame.png",
                         .size = {theme.lotteryTimerFrameWidth, theme.lotteryTimerFrameHeight}})),
      timeGroup_(add<Group>()), time_(timeGroup_.add<Text>(look(timeText(0s)))),
      place_(add<Text>({.font = theme.fontSet.normal,
                        .size = theme.fontSizeSet.normal,
                        .wrapWidth = 0.75 * frame_.width(),
                        .maxLines = 2})) {
    // The time ends at the group's y 0 and the caption begins there, so they stack without knowing
    // each other's height.
    time_.setBottom(0);
    timeGroup_.add<Text>(look("تا پایان قرعه‌کشی")).setTop(0);
    startSwitching();
}

void LotteryRemainingTimeView::startSwitching() {
    isTimeShown_ = true;
    // A fade still under way would go on changing the alpha that is set next.
    timeGroup_.cancelTransitions();
    timeGroup_.setAlpha(1);
    place_.cancelTransitions();
    place_.setAlpha(0);
    switching_.cancel();
    switching_ = scope.every(5000ms, [this] { switchTexts(); });
}

void LotteryRemainingTimeView::setTime(std::chrono::seconds endAt) {
    // With a draw at 1000 s and the clock at 940 s this shows 60 s. Once the draw has passed, the
    // difference is negative and is handed on as it is.
    time_.setText(timeText(endAt - runtime().services().clock.now()));
}

void LotteryRemainingTimeView::switchTexts() {
    isTimeShown_ = !isTimeShown_;
    timeGroup_.animate({.time = 500ms, .alpha = isTimeShown_ ? 1 : 0});
    place_.animate({.time = 500ms, .alpha = isTimeShown_ ? 0 : 1});
}

Engine::Text::Params LotteryRemainingTimeView::look(std::string text) const {
    return {.text = std::move(text), .font = theme.fontSet.normal, .size = theme.fontSizeSet.normal};
}

std::string LotteryRemainingTimeView::timeText(std::chrono::seconds remaining) const {
    return Utils::ToolBox::TimeTools::getFormatedRemainingTimeText(runtime().services().clock, remaining);
}

} // namespace Views
