#pragma once

#include "Data/AlertOverlayParams.h"

namespace Managers {

/// How the player is told of a failure or asked a question. The alert outlives most who show it, so wrap an action
/// that captures a view in Scope::guard.
class Alerts {
public:
    virtual void showAlertOverlay(Data::AlertOverlayParams params) = 0;
    /// For news that the next alert replaces for good, however many come at once: only the last is built.
    virtual void showUnlessReplaced(Data::AlertOverlayParams params) { showAlertOverlay(std::move(params)); }

    // The usual forms, for the caller to show or to add to.

    /// Something to take note of.
    static Data::AlertOverlayParams notice(std::string title, std::string text, std::function<void()> onRead = {}) {
        return {.title = std::move(title),
                .contentText = std::move(text),
                .mustSetWidth = true,
                .firstButtonText = "باشه",
                .firstButtonAction = std::move(onRead)};
    }
    /// Answered with the given word for yes, or with no.
    static Data::AlertOverlayParams question(std::string title, std::string text, std::string yes,
                                             std::function<void()> onYes) {
        return {.title = std::move(title),
                .contentText = std::move(text),
                .mustSetWidth = true,
                .firstButtonText = std::move(yes),
                .firstButtonAction = std::move(onYes),
                .hasSecondButton = true,
                .secondButtonText = "نه"};
    }
    static Data::AlertOverlayParams failure(std::string errorMessage, bool mustSetWidth = true) {
        Data::AlertOverlayParams alert = notice("خطا", std::move(errorMessage));
        alert.mustSetWidth = mustSetWidth;
        return alert;
    }
    /// A failure after which its button is the player's only way on.
    static Data::AlertOverlayParams deadEnd(std::string errorMessage, std::function<void()> wayOn) {
        Data::AlertOverlayParams alert = failure(std::move(errorMessage));
        alert.firstButtonAction = std::move(wayOn);
        alert.mustBeAnswered = true;
        return alert;
    }

    void showFailure(std::string errorMessage, bool mustSetWidth = true) {
        showAlertOverlay(failure(std::move(errorMessage), mustSetWidth));
    }

protected:
    ~Alerts() = default;
};

} // namespace Managers
