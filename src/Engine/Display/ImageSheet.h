#pragma once

#include "Engine/Display/Canvas.h"

#include <string>
#include <vector>

namespace Engine {

/// A picture cut into frames. The numbers are those of its nominal size, whichever resolution is loaded.
struct ImageSheet {
    std::string path;
    Size size;
    std::vector<Box> frames;

    /// Equal frames, side by side.
    static ImageSheet strip(std::string path, Size frameSize, int count);
    /// Counted from 0.
    [[nodiscard]] Picture frame(std::size_t index) const;
};

} // namespace Engine
