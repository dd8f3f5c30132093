#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {

/// A bar in a thin frame that fills from the left.
class ProgressBarComponent : public Views::ParentView {
public:
    struct Params {
        std::string id;
        Size size; ///< Inside the frame.
        Point at;
        double maxValue = 100;
        double initialValue = 0;
        double alpha = 0.2; ///< Of the fill.
        Color borderColor;
        Color initialBarColor;
    };

    ProgressBarComponent(const Views::Context& context, const Params& params);

    void setValue(std::optional<double> value);
    [[nodiscard]] double fillLength() const { return fill_.width(); }

private:
    Size barSize_;
    double maxValue_;
    Rect& fill_;
};

} // namespace Components::UIComponents
