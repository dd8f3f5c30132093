/*
 * Starts an Xvfb process for a test, drives its mouse and keyboard through xdotool and reads its
 * picture from the file it keeps the screen in. The constructor waits for the server's number,
 * which becomes the display name that environment() passes to programs and cursorName() connects
 * to. Input needs a run of xdotool, while pixels() and picture() read the mapped file with no X
 * request.
 */
#include "Support/VirtualDisplay.h"

#include "Engine/Core/Require.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <memory>

namespace Tests {

// The members are built in their declared order: the folder exists before Xvfb is told to write
// there, and the number is read before the body opens the screen file.
VirtualDisplay::VirtualDisplay(QSize size)
    : size_(size),
      server_("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(size.width()).arg(size.height()),
                       "-dpi", "96", "-fbdir", folder_.path(), "-nocursor", "-noreset", "-nolisten", "tcp"}),
      // It takes a free number, and prints it once it is ready.
      name_(":" + server_.readLine()) {
    // Xvfb keeps its screen in a file, which ends with the pixels, four bytes each.
    const qint64 length = 4LL * size.width() * size.height();
    // Mapping from the end skips whatever precedes the pixels: a screen of 400 by 300 takes the
    // last 480,000 bytes, which are 120,000 pixels.
    uchar* bytes = screenFile_.open(QFile::ReadWrite) ? screenFile_.map(screenFile_.size() - length, length) : nullptr;
    Engine::require(bytes != nullptr, "The display's pixels cannot be read.");
    pixels_ = {reinterpret_cast<QRgb*>(bytes), static_cast<std::size_t>(length / 4)};
}

QProcessEnvironment VirtualDisplay::environment() const {
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("DISPLAY", name_);
    environment.insert("HOME", folder_.path());
    environment.insert("XDG_RUNTIME_DIR", folder_.path());
    // Left unset, libdbus would try to launch a bus, and it leaks a buffer each time that fails.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    return environment;
}

void VirtualDisplay::click(QPoint position) const {
    xdotool({"mousemove", QString::number(position.x()), QString::number(position.y()), "click", "1"});
}

void VirtualDisplay::moveMouse(QPoint position) const {
    xdotool({"mousemove", QString::number(position.x()), QString::number(position.y())});
}

void VirtualDisplay::type(const QString& text, const QStringList& keys) const {
    // The -- keeps a text that begins with a dash from being taken for an option.
    xdotool({"type", "--", text});
    if (!keys.isEmpty())
        xdotool(QStringList{"key", "--"} + keys);
}

std::string VirtualDisplay::cursorName() const {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(name_.toLocal8Bit().constData()),
                                                              XCloseDisplay);
    Engine::require(display != nullptr, "The display cannot be opened.");
    const std::unique_ptr<XFixesCursorImage, int (*)(void*)> cursor(XFixesGetCursorImage(display.get()), XFree);
    Engine::require(cursor != nullptr, "The pointer's shape cannot be read.");
    return cursor->name ? cursor->name : "";
}

void VirtualDisplay::xdotool(const QStringList& arguments) const {
    Program xdotool("xdotool", arguments, environment());
    Engine::require(xdotool.exitStatus() == 0, "xdotool failed.");
}

QImage VirtualDisplay::picture() const {
    QImage picture(size_, QImage::Format_RGB32);
    // Rows of four-byte pixels need no padding in a QImage, so one straight copy fits; later
    // painting does not change it.
    std::ranges::copy(pixels_, reinterpret_cast<QRgb*>(picture.bits()));
    return picture;
}

} // namespace Tests
