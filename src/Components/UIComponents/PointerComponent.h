#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {

/// The tutorial's finger, pressing a point over and over under a pulsing glow. Touches pass through it.
class PointerComponent : public Views::ParentView {
public:
    PointerComponent(const Views::Context& context, Point point);

    /// A second call does nothing.
    void removePoint() { removeSelf(); }

private:
    void pressOnce();

    Image& glow_;
    Image& finger_;
};

} // namespace Components::UIComponents
