/*
 * Turns a JSON asset into an emitter description. A missing required key or a value of the wrong
 * type throws inside the helpers, and read turns that into an absent result, so callers have a
 * single failure to handle.
 */
#include "Engine/Display/EmitterDescription.h"

#include "Engine/Services/Files.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Takes the two numbers in either order: [5, 2] becomes 2 to 5.
EmitterDescription::Range rangeOf(const nlohmann::json& pair) {
    const double one = pair.at(0);
    const double other = pair.at(1);
    return {std::min(one, other), std::max(one, other)};
}

EmitterDescription describe(const nlohmann::json& json, const std::string& folder) {
    const std::chrono::duration<double> interval(json.at("burstInterval").get<double>());
    // The spreads and the spin serve as limits to either side of 0, so their sign is dropped.
    EmitterDescription description{.burstInterval = std::chrono::round<Duration>(interval),
                                   .burstCount = json.at("burstCount"),
                                   .spreadX = std::abs(json.value("spreadX", 0.0)),
                                   .spreadY = std::abs(json.value("spreadY", 0.0)),
                                   .speed = rangeOf(json.at("speed")),
                                   .lifetime = rangeOf(json.at("lifetime")),
                                   .startSize = rangeOf(json.at("startSize")),
                                   .endSize = json.value("endSize", 0.0),
                                   .gravity = json.value("gravity", 0.0),
                                   .drag = json.value("drag", 0.0),
                                   .spin = std::abs(json.value("spin", 0.0))};
    for (const auto& image : json.at("images"))
        description.images.push_back({folder + image.get<std::string>()});
    return description;
}

} // namespace

std::optional<EmitterDescription> EmitterDescription::read(const Files& files, const std::string& assetPath) {
    try {
        const auto json = nlohmann::json::parse(files.readAsset(assetPath).value_or(""));
        // For "fx/spark.json" the folder is "fx/". Without a slash rfind gives npos, which wraps
        // to 0 when 1 is added, and the folder is empty.
        EmitterDescription description = describe(json, assetPath.substr(0, assetPath.rfind('/') + 1));
        // An emitter picks an image at random for each particle, so it needs at least one.
        return description.images.empty() ? std::nullopt : std::optional(std::move(description));
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace Engine
