#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Input/TouchEvent.h"

#include <optional>
#include <vector>

namespace Engine {

class Dispatcher;
class DisplayObject;
class Stage;

/// Takes the finger to the display tree. An event goes to the objects under it from front to back, each before the
/// groups that hold it, until one handles it; while an object has the focus, it goes to that object alone. A touch
/// that ends near where it began is then offered as a tap in the same way.
class TouchRouter {
public:
    TouchRouter(Stage& stage, Dispatcher& dispatcher) : stage_(stage), dispatcher_(dispatcher) {}

    void press(Point position);
    void move(Point position);
    void release(Point position);
    /// Ends the touch under way, if any. The rest of it goes nowhere.
    void cancel();

    /// Lasts until the touch is over, at the latest. If the object leaves the screen, the touch is cancelled.
    void setFocus(DisplayObject& object);
    void releaseFocus() { focus_.reset(); }
    [[nodiscard]] bool hasFocus(const DisplayObject& object) const { return focus_ && focus_->get() == &object; }
    /// The touch under way will not count as a tap.
    void suppressTap() { isTap_ = false; }

    /// Who would be offered a touch at this point, in order.
    [[nodiscard]] std::vector<Weak<DisplayObject>> targetsAt(Point position) const;

private:
    void step(TouchEvent::Phase phase, Point position);
    void deliver(const TouchEvent& event);

    Stage& stage_;
    Dispatcher& dispatcher_;
    std::optional<TouchEvent> touch_;
    std::optional<Weak<DisplayObject>> focus_;
    bool isTap_ = false;
};

} // namespace Engine
