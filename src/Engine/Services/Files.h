#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The documents folder, the temporary folder and the read-only asset tree.
class Files {
public:
    virtual ~Files() = default;

    [[nodiscard]] virtual bool hasDocument(const std::string& name) const = 0;
    /// Absent if there is no such file, or if it cannot be read.
    [[nodiscard]] virtual std::optional<std::string> readDocument(const std::string& name) const = 0;
    /// All or nothing: after a failure or a crash the old content is still there.
    virtual bool writeDocument(const std::string& name, std::string_view content) = 0;
    /// Where a file of this name may be left for another program to read.
    [[nodiscard]] virtual std::string temporaryPath(const std::string& name) = 0;

    /// The place on disk of "Assets/...": the asset tree stands beside the running program.
    [[nodiscard]] static std::string locateAsset(std::string_view assetPath);
    [[nodiscard]] virtual std::optional<std::string> readAsset(std::string_view assetPath) const;
};

} // namespace Engine
