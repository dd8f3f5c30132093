#include "Support/VirtualDisplay.h"

#include "Engine/Core/Require.h"
#include <algorithm>

namespace Tests {

VirtualDisplay::VirtualDisplay(QSize size)
    : size_(size),
      server_("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(size.width()).arg(size.height()),
                       "-dpi", "96", "-fbdir", folder_.path(), "-nocursor", "-noreset", "-nolisten", "tcp"}),
      // It takes a free number, and prints it once it is ready.
      name_(":" + server_.readLine()) {
    // Xvfb keeps its screen in a file, which ends with the pixels, four bytes each.
    const qint64 length = 4LL * size.width() * size.height();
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
    Program xdotool("xdotool",
                    {"mousemove", QString::number(position.x()), QString::number(position.y()), "click", "1"},
                    environment());
    Engine::require(xdotool.exitStatus() == 0, "xdotool could not click.");
}

QImage VirtualDisplay::picture() const {
    QImage picture(size_, QImage::Format_RGB32);
    std::ranges::copy(pixels_, reinterpret_cast<QRgb*>(picture.bits()));
    return picture;
}

} // namespace Tests
