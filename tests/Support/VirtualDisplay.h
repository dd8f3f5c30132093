#pragma once

#include "Support/Program.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <span>

namespace Tests {

/// An X display of the test's own, with a real mouse and pixels that can be read. It has no window manager, so a
/// window of its size fills it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(QSize size);

    /// For a program that is to use this display, and nothing of the user's: no files, sound or keyring.
    [[nodiscard]] QProcessEnvironment environment() const;
    void click(QPoint position) const;
    void moveMouse(QPoint position) const;
    /// Types on the keyboard into whatever has the focus, and then presses these keys, such as "Return".
    void type(const QString& text, const QStringList& keys = {}) const;
    /// The name of the pointer's shape as the window sets it, such as "left_ptr" for the arrow.
    [[nodiscard]] std::string cursorName() const;
    /// The display's own pixels, row by row. They change as programs paint, and what is written to them shows.
    [[nodiscard]] std::span<QRgb> pixels() const { return pixels_; }
    [[nodiscard]] QImage picture() const;

private:
    void xdotool(const QStringList& arguments) const;

    QSize size_;
    QTemporaryDir folder_;
    Program server_;
    QString name_;
    QFile screenFile_{folder_.filePath("Xvfb_screen0")};
    std::span<QRgb> pixels_;
};

} // namespace Tests
