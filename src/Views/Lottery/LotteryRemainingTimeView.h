#pragma once

#include "Views/ParentView.h"

namespace Views {

/// The lottery scene's footer, which shows in turn the time left until the draw and the place of the draw.
class LotteryRemainingTimeView : public ParentView {
public:
    LotteryRemainingTimeView(const Context& context, Point position);

    /// Starts over with the time.
    void startSwitching();
    /// Stops the switching.
    void clear() { switching_.cancel(); }
    void setLocation(std::string text) { place_.setText(std::move(text)); }
    /// The draw's time since the epoch, which is compared with the device's clock.
    void setTime(std::chrono::seconds endAt);

private:
    void switchTexts();
    [[nodiscard]] Text::Params look(std::string text) const;
    [[nodiscard]] std::string timeText(std::chrono::seconds remaining) const;

    Image& frame_;
    Group& timeGroup_;
    Text& time_;
    Text& place_;
    bool isTimeShown_ = true;
    Engine::Handle switching_;
};

} // namespace Views
