#pragma once

#include "Views/ParentView.h"

namespace Views {

/// The avatar: the player's picture, optionally on a frame.
class ProfileIndicatorView : public ParentView {
public:
    struct Params {
        double frameSize = 0; ///< The picture's size follows it, with or without a frame.
        std::string imageName;
        bool hasBackground = false;
        Point at;
    };

    ProfileIndicatorView(const Context& context, const Params& params);
};

} // namespace Views
