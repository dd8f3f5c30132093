/*
 * Counts down on a one-second repeating task: show starts it, and each update draws the time,
 * takes a second off and, once 00:00 has been drawn, stops the task and calls back.
 */
#include "Components/UIComponents/TimerComponent.h"

#include "Managers/AudioManager.h"
#include "Utils/ToolBox/StringTools.h"

#include <algorithm>
#include <utility>

namespace Components::UIComponents {
namespace {

std::string twoDigits(std::int64_t number) {
    return convertEnglishNumberToPersian((number < 10 ? "0" : "") + std::to_string(number));
}

} // namespace

TimerComponent::TimerComponent(const Views::Context& context, std::chrono::seconds seconds,
                               std::function<void()> onComplete)
    : ParentView(context), seconds_(seconds), onComplete_(std::move(onComplete)),
      face_(add<Text>({.font = theme.fontSet.normal})) {}

void TimerComponent::show(std::optional<Color> color, std::optional<double> fontSize) {
    face_.setColor(color.value_or(theme.colorSet.lemon));
    face_.setFontSize(fontSize.value_or(theme.fontSizeSet.big));
    cancel();
    // Stored before the first update, because that update cancels this handle when no time is
    // left.
    countdown_ = scope.every(1s, [this] { update(); });
    update();
}

void TimerComponent::update() {
    const std::chrono::seconds shown = std::max(seconds_, 0s);
    face_.setText(twoDigits(shown / 1min) + ":" + twoDigits(shown % 1min / 1s));
    seconds_ = shown - 1s;

    // The second is already off here, so with a limit of 20 the sound goes with 00:20 down to
    // 00:02.
    if (seconds_ > 0s && seconds_ < Constants::Game_Stress_Time)
        ui.audio.playEffect(Data::SFXData::timeTick);
    if (seconds_ >= 0s)
        return;
    cancel();
    // Emptied before the call, so a later update or runOut cannot report the end twice.
    if (const auto onComplete = std::exchange(onComplete_, nullptr))
        onComplete();
}

void TimerComponent::decreaseSecondsValue(std::chrono::seconds amount) {
    seconds_ = std::max(seconds_ - amount, 0s);
}

void TimerComponent::runOut() {
    seconds_ = 0s;
    update();
}

} // namespace Components::UIComponents
