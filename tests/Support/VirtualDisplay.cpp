#include "Support/VirtualDisplay.h"

#include "Engine/Core/Runtime.h"

#include <QFile>

namespace Tests {

VirtualDisplay::VirtualDisplay(QSize size)
    : size_(size),
      server_("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(size.width()).arg(size.height()),
                       "-dpi", "96", "-fbdir", folder_.path(), "-nocursor", "-noreset", "-nolisten", "tcp"}),
      // It takes a free number, and prints it once it is ready.
      name_(":" + server_.readLine()) {}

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

void VirtualDisplay::click(QPoint position) {
    Program xdotool("xdotool",
                    {"mousemove", QString::number(position.x()), QString::number(position.y()), "click", "1"},
                    environment());
    Engine::require(xdotool.exitStatus() == 0, "xdotool could not click.");
}

/// Xvfb keeps its screen in a file, which ends with the pixels, four bytes each.
QImage VirtualDisplay::picture() const {
    QImage picture(size_, QImage::Format_RGB32);
    QFile file(folder_.filePath("Xvfb_screen0"));
    const qint64 length = picture.sizeInBytes();
    Engine::require(file.open(QFile::ReadOnly) && file.seek(file.size() - length) &&
                        file.read(reinterpret_cast<char*>(picture.bits()), length) == length,
                    "The display's pixels cannot be read.");
    return picture;
}

} // namespace Tests
