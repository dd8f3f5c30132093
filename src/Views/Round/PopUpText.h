#pragma once

#include "Views/ParentView.h"

namespace Views {

/// A large number that swells over the board for a second and is gone. A dark rim keeps it legible on any tile.
class PopUpText : public ParentView {
public:
    struct Params {
        std::string text;
        Color color;
        Point at;
    };

    PopUpText(const Context& context, const Params& params);

    /// Of the text alone, before it has grown.
    [[nodiscard]] double textWidth() const { return textWidth_; }
    /// Grows to the theme's final scale and this alpha, and then removes itself.
    void play(double finalAlpha, Easing easing);

private:
    Group& outline_;
    double textWidth_ = 0;
};

} // namespace Views
