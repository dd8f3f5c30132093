#pragma once

#include "Engine/Services/System.h"

namespace Engine {

class Files;

/// The computer, as a device. Its id is drawn once and kept with the documents, so each folder is a device of its own.
class DesktopSystem : public System {
public:
    DesktopSystem(Files& files, Platform platform, std::string appVersion);

    [[nodiscard]] const SystemInfo& info() const override { return info_; }
    // A desktop has neither a motor nor a status bar.
    void vibrate() override {}
    void hideStatusBar() override {}
    bool retryStoring() override;

private:
    Files& files_;
    SystemInfo info_;
    /// Drawn in this run and not yet kept; without it the next start would be a new device, and a new player.
    bool isIdUnsaved_ = false;
};

} // namespace Engine
