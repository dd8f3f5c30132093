#pragma once

#include "Data/Definitions/Constants.h"
#include "Views/ParentView.h"

namespace Components::UIComponents {

/// The round's clock. It counts down in minutes and seconds, ticks aloud near the end, and calls back once when the
/// time is up.
class TimerComponent : public Views::ParentView {
public:
    explicit TimerComponent(const Views::Context& context, std::chrono::seconds seconds = Constants::Default_Game_Time,
                            std::function<void()> onComplete = {});

    /// Starts the countdown. With no time left, the callback runs before this returns.
    void show(std::optional<Color> color = {}, std::optional<double> fontSize = {});
    /// One tick: shows the seconds left, and takes one off.
    void update();
    /// For time that passed unseen. It shows at the next update.
    void decreaseSecondsValue(std::chrono::seconds amount);
    /// Shows 00:00 and ends the countdown as if the time were up.
    void runOut();
    void cancel() { countdown_.cancel(); }

private:
    std::chrono::seconds seconds_;
    std::function<void()> onComplete_;
    Text& face_;
    Engine::Handle countdown_;
};

} // namespace Components::UIComponents
