#pragma once

#include <string>

namespace Engine {

/// Whether the system's opener may be given this link. Links come from the server, and an opener will run or show a
/// local file under many a scheme, so only those of the web, of messaging and of the stores pass.
[[nodiscard]] bool isSafeToOpen(const std::string& link);

} // namespace Engine
