#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {

/// A statistic of the profile: an icon, a label under it and a value under that. What is left out is the theme's.
class ProfileVerticalItemComponent : public Views::ParentView {
public:
    struct Params {
        std::string icon; ///< A file of the profile's folder.
        std::string label;
        std::string value;
        Size iconSize;
        Point at;
        std::optional<Color> labelColor;
        std::optional<Color> valueColor;
        std::optional<Engine::Font> labelFont;
        std::optional<Engine::Font> valueFont;
        std::optional<double> labelFontSize;
        std::optional<double> valueFontSize;
        std::optional<Size> size;
    };

    ProfileVerticalItemComponent(const Views::Context& context, const Params& params);
};

} // namespace Components::UIComponents
