/*
 * Turns touches on an image into clicks and runs the button's animations. A press begins in
 * handleTouch, follows the finger, and ends in finishPress, which alone decides between springing
 * back and running the handler. Attention pops and shakes run beside this under their own tags, so
 * each can be stopped by itself.
 */
#include "Components/UIComponents/ButtonComponent.h"

#include "Managers/AudioManager.h"

namespace Components::UIComponents {
namespace {

constexpr double scaleDecreaseAmount = 0.1;
constexpr double pressedScale = 1 - scaleDecreaseAmount;
constexpr double popScale = 1 + scaleDecreaseAmount;
constexpr std::string_view attentionTag = "simulateTouchEffect";
constexpr std::string_view shakeTag = "shake";
// Step 1 is the lean and step 10 the return, so 2 to 9 are the swings.
constexpr int lastShakeStep = 10;

// Runs in the initialiser list before images_.front() is read, so a button without an image is
// refused first. When both are given, the set wins over imageName.
std::vector<std::string> imagesOf(const ButtonComponent::Params& params) {
    Engine::require(params.size.width > 0, "Width needs to be provided in the ButtonComponent params");
    Engine::require(params.size.height > 0, "height needs to be provided in the ButtonComponent params");
    Engine::require(!params.imageName.empty() || !params.imageSet.empty(),
                    "imageName or imageSheet needs to be provided in the ButtonComponent params");
    return params.imageSet.empty() ? std::vector{params.imageName} : params.imageSet;
}

/// A slow lean, eight quick swings, and a slow return.
Engine::Transition shakeStep(int step) {
    if (step == 1)
        return {.time = 1000ms, .rotation = 10, .easing = Engine::Easing::inQuint};
    if (step == lastShakeStep)
        return {.time = 1000ms, .rotation = 0, .easing = Engine::Easing::outQuint};
    // Step 1 leans to 10, so even steps swing to -10 and odd ones back to 10. Step 9 ends at 10,
    // and the whole shake takes 1000 + 8 * 50 + 1000 = 2400 ms.
    return {.time = 50ms, .rotation = step % 2 == 0 ? -10 : 10};
}

} // namespace

ButtonComponent::ButtonComponent(const Views::Context& context, const Params& params)
    : ParentView(context, params.at, params.id.empty() ? params.label : params.id), onRelease(params.onRelease),
      images_(imagesOf(params)), image_(add<Image>({.path = images_.front(), .size = params.size})) {
    image_.id = params.id;
    image_.onTouch = [this](const TouchEvent& touch) { return handleTouch(touch); };
    // The tap only reports whether it was taken; the click itself comes from the release in
    // handleTouch.
    image_.onTap = [this](const TouchEvent&) { return isEnabled_; };

    if (!params.label.empty()) {
        add<Text>({.text = params.label,
                   .font = params.font.value_or(theme.fontSet.normal),
                   .size = params.fontSize.value_or(theme.fontSizeSet.normal),
                   .color = params.labelColor.value_or(theme.colorSet.white),
                   .at = params.labelOffset});
    }
}

void ButtonComponent::setEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    // It will not hear of the release, and would stay pressed for good.
    if (!isEnabled && isPressed_)
        finishPress(false);
}

void ButtonComponent::updateImage(std::optional<int> index) {
    // Wraps round: in a set of three, 1 gives 2 and 3 gives 3 % 3 + 1 = 1. A given number outside
    // the set makes at() below throw.
    imageIndex_ = index.value_or(imageIndex_ % static_cast<int>(images_.size()) + 1);
    image_.setPath(images_.at(imageIndex_ - 1));
}

void ButtonComponent::setBadge(const std::string& text, const Badge& look) {
    // The look counts only on the first call; later calls change the text and show the badge
    // again.
    if (!badge_) {
        badge_ = &add<Group>(Point{image_.right(), image_.top()} + look.offset);
        badge_->add<Image>({.path = look.image, .size = look.size});
        badgeLabel_ = &badge_->add<Text>({.font = look.font, .size = look.fontSize, .color = theme.fontCellColor});
    }
    setBadgeVisible(true);
    updateBadgeText(text);
}

void ButtonComponent::updateBadgeText(const std::string& text) {
    if (badgeLabel_)
        badgeLabel_->setText(text);
}

void ButtonComponent::setBadgeVisible(bool isVisible) {
    if (badge_)
        badge_->setVisible(isVisible);
}

void ButtonComponent::simulateTouchEffect(bool immediate) {
    // The end of each pop schedules the next one, with a delay of 1000 ms whatever the first call
    // asked for.
    const auto again = [this] { simulateTouchEffect(false); };
    animateInTurn({{.time = 150ms,
                    .delay = immediate ? 0ms : 1000ms,
                    .scale = popScale,
                    .tag = attentionTag,
                    .onComplete = again},
                   {.time = 50ms, .scale = 1, .tag = attentionTag}});
}

void ButtonComponent::stopTouchEffect() {
    runtime().cancelTransitions(attentionTag);
    // Cancelling can catch the button in mid-pop, so its size is put back by hand.
    setScale(1);
}

void ButtonComponent::shake() {
    // The step lives in the shared state and not in the button, so a shake that was cut short goes
    // on from the stored step at the next call. After step 10 it is set back to 1 and the chain
    // ends.
    int& step = ui.shared.shakeStep;
    if (step > lastShakeStep) {
        step = 1;
        return;
    }
    Engine::Transition swing = shakeStep(step);
    swing.tag = shakeTag;
    swing.onComplete = [this, &step] {
        ++step;
        shake();
    };
    animate(std::move(swing));
}

void ButtonComponent::stopShaking() {
    runtime().cancelTransitions(shakeTag);
    setRotation(0);
}

bool ButtonComponent::handleTouch(const TouchEvent& touch) {
    if (!isEnabled_)
        return false;
    if (touch.phase == TouchEvent::Phase::Began) {
        // Focus taken here is given back in finishPress, so each way out of a press must lead
        // there.
        image_.takeFocus();
        isPressed_ = true;
        press_ = animate({.time = 100ms, .scale = pressedScale});
    } else if (isPressed_ && touch.phase == TouchEvent::Phase::Moved) {
        // The shrinking would otherwise go on under a finger that has already left.
        press_.cancel();
        setScale(whitinArea(*this, touch) ? pressedScale : 1);
    } else if (isPressed_) {
        // A release off the button, or a touch that ends in some other phase, only springs back.
        finishPress(touch.phase == TouchEvent::Phase::Ended && whitinArea(*this, touch));
    }
    return true;
}

void ButtonComponent::finishPress(bool isClick) {
    image_.releaseFocus();
    // Cleared before the handler runs: a handler that disables the button would otherwise enter
    // finishPress again through setEnabled.
    isPressed_ = false;
    press_.cancel();
    if (!isClick) {
        animate({.time = 100ms, .scale = 1});
        return;
    }
    ui.audio.playEffect(Data::SFXData::button);
    // A copy, since the handler may replace itself.
    if (const auto handler = onRelease)
        handler();
    // Starts after the handler has returned, so the button must outlive its own handler.
    animateInTurn({{.time = 150ms, .scale = popScale}, {.time = 50ms, .scale = 1}});
}

} // namespace Components::UIComponents
