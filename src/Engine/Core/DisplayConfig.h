#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Display/Style.h"

#include <string>
#include <vector>

namespace Engine {

/// How the game's content units meet the screen. The content area is scaled to fit and centred, with bars beside it.
struct DisplayConfig {
    /// "name@2x.png" is drawn in place of "name.png" from this many pixels per content unit.
    struct ImageSuffix {
        std::string suffix;
        double fromScale = 1;
    };

    Size content{320, 480};
    int framesPerSecond = 60;
    std::vector<ImageSuffix> imageSuffixes; ///< By rising scale.
    Color background{0, 0, 0};              ///< Of the bars, and of whatever nothing covers.
    Color accent;                           ///< Of the activity indicator.
};

} // namespace Engine
