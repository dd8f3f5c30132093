/*
 * Lays out equal frames in a row and converts a frame to fractions of the sheet.
 */
#include "Engine/Display/ImageSheet.h"

#include <utility>

namespace Engine {

ImageSheet ImageSheet::strip(std::string path, Size frameSize, int count) {
    ImageSheet sheet{std::move(path), {frameSize.width * count, frameSize.height}};
    for (int i = 0; i < count; ++i)
        sheet.frames.push_back(Box::at({frameSize.width * i, 0}, frameSize));
    return sheet;
}

Picture ImageSheet::frame(std::size_t index) const {
    // In a sheet 200 wide, a frame 50 wide covers 0.25 of the picture; an index past the end
    // throws.
    return {path, Transform{.a = 1 / size.width, .d = 1 / size.height}.map(frames.at(index))};
}

} // namespace Engine
