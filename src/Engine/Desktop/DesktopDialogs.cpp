/*
 * Puts shared text and an optional picture on the clipboard and confirms it with a label that
 * floats over the window, and hands links to the system once isSafeToOpen() has passed them. One
 * label and one timer serve every note, so a new note replaces the last.
 */
#include "Engine/Desktop/DesktopDialogs.h"

#include "Engine/Core/Time.h" // IWYU pragma: keep
#include "Engine/Desktop/Links.h"
#include "Engine/Services/Console.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace Engine {

DesktopDialogs::DesktopDialogs(QWidget& window, Console& console) : window_(window), console_(console), note_(&window) {
    note_.hide();
    note_.setTextFormat(Qt::PlainText);
    note_.setAlignment(Qt::AlignCenter);
    note_.setAttribute(Qt::WA_TransparentForMouseEvents);
    noteTimer_.setSingleShot(true);
    noteTimer_.callOnTimeout(&note_, &QLabel::hide);
}

void DesktopDialogs::share(const Share& share) {
    auto content = std::make_unique<QMimeData>();
    content->setText(QString::fromStdString(share.text));
    // A picture that cannot be read is left out, and the text is shared alone.
    if (share.imageFile) {
        if (const QImage image(QString::fromStdString(*share.imageFile)); !image.isNull())
            content->setImageData(image);
    }
    // The note asks the content whether it has a picture, so it comes before release() gives the
    // content to the clipboard.
    showNote(content->hasImage() ? "متن و تصویر کپی شد؛ برای دوستانت بفرست" : "متن کپی شد؛ برای دوستانت بفرست");
    QGuiApplication::clipboard()->setMimeData(content.release());
}

void DesktopDialogs::openURL(const std::string& url) {
    if (!isSafeToOpen(url))
        console_.writeLine("A link was not opened: it is not of a kind that is safe to open.");
    else if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
        console_.writeLine("A link was not opened: the system has no program for it.");
}

void DesktopDialogs::showNote(const QString& text) {
    // Scales with the largest 9:16 area in the window: 1600 by 1280 gives min(1600, 720) / 24 = 30
    // pixels, and a tiny window still gets 1.
    const int fontSize = std::max(std::min(window_.width(), window_.height() * 9 / 16) / 24, 1);
    // The first font that the game has loaded, if any, so that the note looks like a part of it.
    QFont font(QFontDatabase::applicationFontFamilies(0));
    font.setPixelSize(fontSize);
    note_.setFont(font);
    note_.setStyleSheet(QString("color: white; background: rgba(0, 0, 0, 85%); border-radius: %1px; padding: %1px;")
                            .arg(fontSize * 2 / 3));
    note_.setText(text);
    note_.adjustSize();
    note_.move((window_.width() - note_.width()) / 2, window_.height() * 3 / 4);
    note_.show();
    note_.raise();
    // Starting a running timer restarts it, so a second note also gets its full three seconds.
    noteTimer_.start(3s);
}

} // namespace Engine
