#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Display/Canvas.h"

#include <optional>
#include <vector>

namespace Engine {

class Files;

/// What a particle emitter throws, and how. In its JSON file the keys are named as the members, times are in seconds,
/// a range is `[min, max]`, and the paths of the images start from the file's own folder.
struct EmitterDescription {
    struct Range {
        double min = 0;
        double max = 0;
    };

    std::vector<Picture> images;
    Duration burstInterval{};
    int burstCount = 0;
    double spreadX = 0; ///< A burst appears up to this far to either side of the origin.
    double spreadY = 0;
    Range speed; ///< In units per second.
    Range lifetime;
    Range startSize;
    double endSize = 0;
    double gravity = 0; ///< In units per second squared.
    double drag = 0;    ///< The rate at which speed dies, per second.
    double spin = 0;    ///< At most, in degrees per second.

    /// Absent if the asset is missing or is no such description.
    static std::optional<EmitterDescription> read(const Files& files, const std::string& assetPath);
};

} // namespace Engine
