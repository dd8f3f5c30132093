#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {

/// The sparks that burst from a cell of an accepted word. Points are in its own coordinates.
class FireWorkComponent : public Views::ParentView {
public:
    explicit FireWorkComponent(const Views::Context& context) : ParentView(context) {}

    /// The callback runs once all sparks are on their way, before this returns.
    void explode(Point center, const std::function<void()>& onLaunched = {});
    /// After a moment every third spark flies to the target, and the others go out.
    void gather(Point target);
    /// Removes the sparks.
    void remove() { removeChildren(); }

private:
    void launchSpark(Point center);
};

} // namespace Components::UIComponents
