#pragma once

#include "Views/ParentView.h"

namespace Views {

/// The banner that drops from the top of the screen with a task's text and a check box, and then removes itself.
class DailyTaskNotificationView : public ParentView {
public:
    DailyTaskNotificationView(const Context& context, const std::string& text);

    /// Without animation it stays until it is touched or hidden.
    void show(bool isCompleted, bool isAnimated);
    void hide(bool isAnimated, Engine::Duration delay = 1000ms);

private:
    void reveal(bool isCompleted);
    void complete(bool isAnimated, std::function<void()> onComplete = {});
    /// Ends the animations and timers of this banner, and of no other.
    void clearTimers();
    [[nodiscard]] double restingY() const;

    Rect& frame_;
    Rect& checkBox_;
    Text& text_;
};

} // namespace Views
