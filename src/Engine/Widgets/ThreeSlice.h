#pragma once

#include "Engine/Display/Group.h"
#include "Engine/Display/Image.h"

namespace Engine {

/// A bar of any length from two end pictures and one that is stretched between them. Its position is the middle of its
/// left edge. Where the ends have no room they are cut, not squeezed.
class ThreeSlice : public Group {
public:
    struct Params {
        Picture left;
        Picture middle;
        Picture right;
        Size endSize;
        double length = 0;
        Point at;
    };

    ThreeSlice(Runtime& runtime, const Params& params);

    /// At most the length that it was made with.
    void setLength(double length);

private:
    Size endSize_;
    Group& leftEnd_;
    Group& middle_;
    Group& rightEnd_;
};

} // namespace Engine
