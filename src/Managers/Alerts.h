#pragma once

#include "Data/AlertOverlayParams.h"

namespace Managers {

/// How the player is told of a failure or asked a question. The alert outlives most who show it, so wrap an action
/// that captures a view in Scope::guard.
class Alerts {
public:
    virtual void showAlertOverlay(Data::AlertOverlayParams params) = 0;

    /// The usual form of a failed request, for the caller to add to.
    static Data::AlertOverlayParams failure(std::string errorMessage, bool mustSetWidth = true) {
        return {.title = "خطا",
                .contentText = std::move(errorMessage),
                .mustSetWidth = mustSetWidth,
                .firstButtonText = "باشه"};
    }
    void showFailure(std::string errorMessage, bool mustSetWidth = true) {
        showAlertOverlay(failure(std::move(errorMessage), mustSetWidth));
    }

protected:
    ~Alerts() = default;
};

} // namespace Managers
