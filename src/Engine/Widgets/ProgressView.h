#pragma once

#include "Engine/Display/Actor.h"
#include "Engine/Display/ImageSheet.h"

namespace Engine {

class ThreeSlice;

/// A bar that fills from the left, centred on its position. It starts empty.
class ProgressView : public Actor {
public:
    struct Params {
        ImageSheet sheet; ///< The frame's left, middle and right piece, then the fill's.
        Size pieceSize;
        double width = 0;
        Point at;
        bool isAnimated = false;
    };

    ProgressView(Runtime& runtime, const Params& params);

    /// From 0 to 1.
    void setProgress(double progress);
    /// As last set; an animated fill may still be on its way there.
    [[nodiscard]] double progress() const { return progress_; }

private:
    void fillTo(double progress);

    double length_;
    double shortestFill_; ///< Room for two round ends, so that the least progress is seen.
    bool isAnimated_;
    ThreeSlice& fill_;
    double progress_ = 0;
    double shown_ = 0;
};

} // namespace Engine
