#pragma once

#include "Data/Definitions/PathsData.h"
#include "Data/Theme.h"
#include "Engine/Core/Runtime.h"

namespace Managers {
class Alerts;
class AudioManager;
} // namespace Managers

namespace Views {

/// What is kept once for a kind of widget.
struct SharedWidgetState {
    int shakeStep = 1;
};

/// What every view is handed, by the name `ui`. Whatever else a view needs is among its own parameters.
struct Context {
    Engine::Runtime& runtime;
    const Data::Theme& theme;
    const Data::Definitions::PathsData& paths;
    Managers::AudioManager& audio;
    Managers::Alerts& alerts;
    SharedWidgetState& shared;

    /// The content area.
    [[nodiscard]] Engine::Size screen() const { return runtime.contentSize(); }
    /// On the vertical centre line of the content area, at this fraction of its height from the top.
    [[nodiscard]] Engine::Point centeredAt(double heightRatio) const {
        return {screen().width / 2, screen().height * heightRatio};
    }
    [[nodiscard]] bool isTall() const { return screen().height > theme.alertHeightThreshold; }
    [[nodiscard]] bool isAndroid() const;
    /// Of Persian text over several lines: to the right, except on Android, where the default stands.
    [[nodiscard]] Engine::Align paragraphAlign() const;
};

} // namespace Views
