#pragma once

#include <QString>

#include <string>
#include <unordered_map>

namespace Engine {

class Runtime;

/// Knows which files the asset tree holds, and which resolution of an image suits a screen.
class AssetIndex {
public:
    explicit AssetIndex(Runtime& runtime) : runtime_(runtime) {}

    /// The file of an asset that ought to exist. One that does not is reported, once, and gives an empty name.
    const QString& expect(const std::string& path);
    /// The sharpest file that the display configuration allows at this many pixels per unit.
    [[nodiscard]] QString imageFile(const std::string& path, double scale);

private:
    Runtime& runtime_;
    std::unordered_map<std::string, QString> files_;
};

} // namespace Engine
