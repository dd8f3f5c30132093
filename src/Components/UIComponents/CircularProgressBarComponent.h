#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {

/// A ring that fills clockwise from the top, from 0 to 100 per cent.
class CircularProgressBarComponent : public Views::ParentView {
public:
    struct Params {
        std::string id;
        std::string baseImage;
        std::string fillImage;
        double size = 44;
        double value = 0;
        Point at;
    };

    CircularProgressBarComponent(const Views::Context& context, const Params& params);

    /// Animated, it moves one per cent with each frame.
    void setValue(std::optional<double> value, bool isAnimated);
    [[nodiscard]] double value() const { return value_; }

private:
    void step();
    void showValue(double value);

    Image& fill_;
    double value_ = 0;
    double finalValue_ = 0;
    Engine::Handle animation_;
};

} // namespace Components::UIComponents
