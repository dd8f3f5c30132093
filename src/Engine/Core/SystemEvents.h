#pragma once

#include <string>

namespace Engine {

/// Raised when the application starts, goes to the background, comes back and ends.
struct SystemEvent {
    enum class Type { applicationStart, applicationSuspend, applicationResume, applicationExit };
    Type type;
};

/// A hardware key. A listener that takes it sets `isHandled`.
struct KeyEvent {
    enum class Phase { Down, Up };
    std::string keyName;
    Phase phase;
    bool& isHandled;
};

/// Raised for an exception that escaped a handler, and by code that has a fault to report and goes on.
struct UnhandledError {
    std::string errorMessage;
    bool wasThrown = false;
};

/// Raised once for each image or font that the asset tree lacks.
struct MissingAsset {
    std::string path;
};

} // namespace Engine
