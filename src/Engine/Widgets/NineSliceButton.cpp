/*
 * Draws a frame of any size from nine images: the first and last frames of the sheet set the
 * corner sizes, and the other slices fill what lies between.
 */
#include "Engine/Widgets/NineSliceButton.h"

#include "Engine/Display/Image.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// The four edges of three slices along one axis.
std::array<double, 4> edgesOf(double length, double first, double last) {
    // Measured from the centre: length 100 with ends of 20 and 30 gives -50, -30, 20 and 50.
    return {-length / 2, first - length / 2, length / 2 - last, length / 2};
}

} // namespace

NineSliceButton::NineSliceButton(Runtime& runtime, const Params& params) : Actor(runtime, params.at) {
    const Size first = params.sheet.frames.at(0).size();
    const Size last = params.sheet.frames.at(8).size();
    // Corners that have no room shrink in proportion.
    const double fit = std::min(
        {1.0, params.size.width / (first.width + last.width), params.size.height / (first.height + last.height)});
    // Both axes share one factor, so corners keep their proportions.
    const auto xs = edgesOf(params.size.width, first.width * fit, last.width * fit);
    const auto ys = edgesOf(params.size.height, first.height * fit, last.height * fit);

    for (std::size_t index = 0; index < 9; ++index) {
        // Index 5 is column 2, row 1.
        const Box slice{xs[index % 3], ys[index / 3], xs[index % 3 + 1], ys[index / 3 + 1]};
        add<Image>(params.sheet.frame(index), slice.size(), slice.center());
    }
}

} // namespace Engine
