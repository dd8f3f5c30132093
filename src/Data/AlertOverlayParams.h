#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Data {

/// What the message box says, and what its buttons do.
struct AlertOverlayParams {
    std::string title;
    std::string contentText;
    bool mustSetWidth = false;                  ///< Wraps the body; otherwise it is one line.
    std::optional<std::string> firstButtonText; ///< Absent: a confirm icon.
    std::function<void()> firstButtonAction;
    bool hasSecondButton = false;
    std::optional<std::string> secondButtonText; ///< Absent: a cancel icon.
    std::function<void()> secondButtonAction;
    /// A press only runs its action, which must put another overlay in this one's place.
    bool hideWithoutAnimation = false;
    /// Without it the player would be stranded: it comes back after an alert that has taken its place.
    bool mustBeAnswered = false;
};

} // namespace Data
