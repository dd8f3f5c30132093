#pragma once

#include "Engine/Display/Actor.h"
#include "Engine/Display/ImageSheet.h"

namespace Engine {

/// A frame of any size whose corners keep theirs, centred on its position. Touches pass through it until it is
/// given an action with `onTouchEnded`.
class NineSliceButton : public Actor {
public:
    struct Params {
        ImageSheet sheet; ///< Nine frames, row by row from the top left.
        Size size;
        Point at;
    };

    NineSliceButton(Runtime& runtime, const Params& params);
};

} // namespace Engine
