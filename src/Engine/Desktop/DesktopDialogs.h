#pragma once

#include "Engine/Services/Dialogs.h"

#include <QLabel>
#include <QTimer>

namespace Engine {

class Console;

/// Sharing goes to the clipboard, with a note in the window that says so; links go to the system's opener.
class DesktopDialogs : public Dialogs {
public:
    DesktopDialogs(QWidget& window, Console& console);

    [[nodiscard]] bool canShare() const override { return true; }
    void share(const Share& share) override;
    void openURL(const std::string& url) override;
    /// A desktop has nothing to withhold: every request is granted.
    void requestPermission(const PermissionRequest& request,
                           std::function<void(const PermissionAnswer&)> onAnswer) override {
        onAnswer({.grantedPermissions = {request.group}});
    }

private:
    void showNote(const QString& text);

    QWidget& window_;
    Console& console_;
    QLabel note_;
    QTimer noteTimer_;
};

} // namespace Engine
