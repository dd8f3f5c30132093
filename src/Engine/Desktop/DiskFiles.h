#pragma once

#include "Engine/Services/Files.h"

#include <memory>

class QTemporaryDir;

namespace Engine {

/// Documents in a folder on disk, each for its owner's eyes only. The folder is made at the first write.
class DiskFiles : public Files {
public:
    explicit DiskFiles(std::string folder);
    ~DiskFiles() override;

    [[nodiscard]] bool hasDocument(const std::string& name) const override;
    [[nodiscard]] std::optional<std::string> readDocument(const std::string& name) const override;
    bool writeDocument(const std::string& name, std::string_view content) override;
    /// Empty, which no write accepts, if there is no temporary folder to be had.
    [[nodiscard]] std::string temporaryPath(const std::string& name) override;

private:
    std::string folder_;
    std::unique_ptr<QTemporaryDir> temporaryFolder_;
};

} // namespace Engine
