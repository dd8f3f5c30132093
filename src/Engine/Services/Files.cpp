/*
 * Finds assets beside the running program's executable and reads them whole into memory.
 */
#include "Engine/Services/Files.h"

#include <filesystem>
#include <fstream>

namespace Engine {

std::string Files::locateAsset(std::string_view assetPath) {
    std::error_code ignored;
    // If the link cannot be read, the folder is empty and the asset path stays relative to the
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / assetPath;
}

std::optional<std::string> Files::readAsset(std::string_view assetPath) const {
    const std::string path = locateAsset(assetPath);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    // A read that ends short fails, so partial content is not returned.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

} // namespace Engine
