#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scope.h"
#include "Engine/Desktop/AbsentServices.h"
#include "Engine/Desktop/DesktopDialogs.h"
#include "Engine/Desktop/DesktopSystem.h"
#include "Engine/Desktop/DesktopVault.h"
#include "Engine/Desktop/DiskFiles.h"
#include "Engine/Desktop/LineEditKeyboard.h"
#include "Engine/Desktop/MixerAudio.h"
#include "Engine/Desktop/Options.h"
#include "Engine/Desktop/StandardConsole.h"
#include "Engine/Desktop/SystemClock.h"
#include "Engine/Desktop/SystemKeyring.h"
#include "Engine/Desktop/TcpNetwork.h"
#include "Engine/Desktop/Window.h"

namespace Engine {

/// One run of a game on a desktop: the window, the real services, the runtime and the game, ended in reverse order.
class Host {
public:
    /// Starts the game and shows its window. Frames come from the event loop.
    Host(const Game& game, const Options& options);
    ~Host();

    /// False if the game threw while it was being made.
    [[nodiscard]] bool hasStarted() const { return game_ != nullptr; }

private:
    Window window_;
    StandardConsole console_;
    SystemClock clock_;
    TcpNetwork network_{[this] { window_.hurry(); }};
    AbsentAnalytics analytics_;
    AbsentLocalNotifications localNotifications_;
    AbsentPush push_;
    DiskFiles files_;
    DesktopSystem system_;
    SystemKeyring keyring_;
    DesktopVault vault_{keyring_, files_, console_};
    MixerAudio audio_{console_};
    DesktopDialogs dialogs_{window_, console_};
    LineEditKeyboard keyboard_{window_};
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Scope> scope_;
    std::shared_ptr<void> game_;
};

} // namespace Engine
