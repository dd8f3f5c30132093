#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {

/// A row of page dots, counted from 1 at the left, of which one is marked.
class BulletIndicatorComponent : public Views::ParentView {
public:
    struct Params {
        double size = 11;
        int numberOfCircles = 3;
        double gap = 12;
        int activeIndex = 1;
        Point at;
    };

    BulletIndicatorComponent(const Views::Context& context, const Params& params);

    /// For a dot that does not exist, the marker stays where it is.
    void setActive(int index);
    [[nodiscard]] int activeIndex() const { return params_.activeIndex; }

private:
    [[nodiscard]] Point centerOf(int index) const;

    Params params_;
    Image& marker_;
};

} // namespace Components::UIComponents
