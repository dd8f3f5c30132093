/*
 * Slides the mentor in from the lower left, opens his bubble, lets him float, and slides him out
 * at the first touch. figure_ carries mentor and bubble together, so one animation moves both
 * while the mentor floats within it. isActive_ turns false once and for good, so a second touch
 * does nothing and a late end of the entrance starts no floating.
 */
#include "Views/Tutorial/MentorAndDialogView.h"

#include "Components/UIComponents/DialogComponent.h"
#include "Views/ProfileIndicatorView.h"

#include <utility>

namespace Views {

using Components::UIComponents::DialogComponent;

// The order of the members matters: frame_ reads the sizes of bubble_ and mentor_, and perch_
// reads frame_. A bubble of 200 by 100 and a mentor of 80 by 120 give a frame of 280 by 190 and a
// perch of (-100, 35), in the frame's lower left corner.
MentorAndDialogView::MentorAndDialogView(const Context& context, const Params& params)
    : ParentView(context, context.screen().center(), "mentor"), callBackFunction_(params.callBackFunction),
      figure_(add<Group>()), mentor_(figure_.add<ProfileIndicatorView>(ui, {.frameSize = theme.mentorSize})),
      bubble_(figure_.add<DialogComponent>(ui, {.text = params.text})), frame_{bubble_.width() + mentor_.width(),
                                                                               bubble_.height() +
                                                                                   0.75 * mentor_.height()},
      perch_{(mentor_.width() - frame_.width) / 2, (frame_.height - mentor_.height()) / 2} {
    // The initialisers have already added figure_, so the dimming has to be sent behind it.
    add<Rect>({.size = ui.screen(), .fill = theme.colorSet.transparentBlack}).toBack();
    mentor_.setPosition(perch_);
    bubble_.setRight(frame_.width / 2);
    bubble_.setTop(-frame_.height / 2);
    // Added last, this unfilled sheet lies over the figure and takes the touch wherever it lands.
    add<Rect>({.size = ui.screen()}).onTouchEnded([this] { hideWithAnimation(); });
    showWithAnimation();
}

void MentorAndDialogView::showWithAnimation() {
    const Point corner = ui.screen().center();
    figure_.setPosition(-corner.x, corner.y);
    figure_.animate({.time = 1000ms,
                     .x = 0,
                     .y = corner.y - frame_.height / 2 - 20,
                     .easing = Easing::outBack,
                     .onComplete = [this] {
                         if (isActive_)
                             floatMentor(-1);
                     }});
    // That is 600 ms after the figure has arrived.
    bubbleDelay_ = scope.after(1600ms, [this] { bubble_.showDialog(); });
}

// Each move starts the next with the opposite sign, so the floating goes on until the mentor's
// transitions are cancelled.
void MentorAndDialogView::floatMentor(int direction) {
    Engine::Random& random = runtime().random();
    mentor_.animate({.time = 1800ms,
                     .x = perch_.x + 3 + random.integer(0, 10),
                     .y = perch_.y + 10 * direction + random.integer(0, 5),
                     .easing = Easing::inOutSine,
                     .onComplete = [this, direction] { floatMentor(-direction); }});
}

void MentorAndDialogView::hideWithAnimation() {
    if (!std::exchange(isActive_, false))
        return;

    // A bubble that has not opened yet stays shut.
    if (bubbleDelay_.isActive())
        bubbleDelay_.cancel();
    else
        bubble_.hideDialog();
    scope.after(50ms, [this] { mentor_.cancelTransitions(); });
    figure_.animate({.time = 800ms,
                     .delay = 400ms,
                     .x = -ui.screen().width,
                     .y = ui.screen().height / 2,
                     .easing = Easing::outBack,
                     .onComplete = [this] {
                         removeSelf();
                         if (callBackFunction_)
                             callBackFunction_();
                     }});
}

} // namespace Views
