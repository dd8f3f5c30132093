#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Motion/Transition.h"

#include <memory>

class QEasingCurve;

namespace Engine {

class DisplayObject;

/// A transition under way. It belongs to its target.
class Tween : public Registration {
public:
    Tween(DisplayObject& target, Transition transition, Duration now);
    ~Tween();

    /// When it next needs attention: its start, and after that its end.
    [[nodiscard]] Duration nextMoment() const { return hasBegun_ ? start_ + transition_.time : start_; }
    [[nodiscard]] bool hasBegun() const { return hasBegun_; }
    /// A null target or an empty tag matches any.
    [[nodiscard]] bool matches(const DisplayObject* target, std::string_view tag) const;

    void begin();
    void apply(Duration now);
    void complete();

private:
    struct Pose {
        double x, y, xScale, yScale, alpha, rotation;
    };

    DisplayObject& target_;
    Transition transition_;
    std::unique_ptr<QEasingCurve> curve_;
    Duration start_;
    Pose from_{};
    bool hasBegun_ = false;
};

} // namespace Engine
