#include "Engine/Desktop/LineEditKeyboard.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Desktop/Window.h"
#include "Engine/Rendering/Conversions.h"
#include "Engine/Rendering/Renderer.h"

#include <QKeyEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace Engine {

LineEditKeyboard::LineEditKeyboard(Window& window) : window_(window), lineEdit_(&window) {
    lineEdit_.hide();
    lineEdit_.setFrame(false);
    lineEdit_.setAlignment(Qt::AlignCenter);
    // Qt's menu is in English. The keys for cut, copy and paste still work.
    lineEdit_.setContextMenuPolicy(Qt::NoContextMenu);
    connect(&lineEdit_, &QLineEdit::textChanged, this, [this] { reportChange(); });
    connect(&lineEdit_, &QLineEdit::returnPressed, this, [this] { run(editor_ ? editor_->onSubmit : nullptr); });
    window.installEventFilter(this);
}

void LineEditKeyboard::open(Editor editor) {
    dismiss();

    QPalette palette = lineEdit_.palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, toQt(editor.color));
    palette.setColor(QPalette::Highlight, toQt(window_.runtime().display().accent.withAlpha(0.5)));
    palette.setColor(QPalette::HighlightedText, toQt(editor.color));
    lineEdit_.setPalette(palette);
    lineEdit_.setValidator(editor.isNumeric ? &digits_ : nullptr);
    lineEdit_.setInputMethodHints(editor.isNumeric ? Qt::ImhDigitsOnly : Qt::ImhNone);
    lineEdit_.setText(QString::fromStdString(editor.text));

    place(editor_.emplace(std::move(editor)));
    lineEdit_.show();
    lineEdit_.setFocus();
}

void LineEditKeyboard::dismiss() {
    if (const auto closed = std::exchange(editor_, std::nullopt)) {
        covered_.clear();
        lineEdit_.clearMask();
        window_.setFocus();
        lineEdit_.hide();
        resetPointer();
        run(closed->onClose);
    }
}

bool LineEditKeyboard::eventFilter(QObject*, QEvent* event) {
    if (!editor_)
        return false;
    if (event->type() == QEvent::Resize)
        place(*editor_);
    // As on a phone, the back key puts the keyboard away.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        dismiss();
    return false;
}

void LineEditKeyboard::place(const Editor& editor) {
    Renderer& renderer = window_.runtime().renderer();
    renderer.setScreenSize(window_.sizeInPixels());
    const QTransform toWindow = window_.contentToWindow();
    QFont font = renderer.typesetter().fontFor(editor.font);
    font.setPixelSize(std::max(qRound(editor.fontSize * toWindow.m11()), 1));
    lineEdit_.setFont(font);
    lineEdit_.setGeometry(toWindow.mapRect(toQt(editor.area)).toRect());
    mask();
}

void LineEditKeyboard::cover(std::vector<Box> areas) {
    covered_ = std::move(areas);
    mask();
}

void LineEditKeyboard::mask() {
    if (covered_.empty())
        return lineEdit_.clearMask();
    const QTransform toWindow = window_.contentToWindow();
    QRegion shown(lineEdit_.rect());
    for (const Box& area : covered_)
        shown -= toWindow.mapRect(toQt(area)).toAlignedRect().translated(-lineEdit_.pos());
    // An empty mask would show it all.
    lineEdit_.setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : shown);
}

void LineEditKeyboard::resetPointer() {
    // Qt gives the window its shape back when the pointer leaves the edit, but not when the edit was opened and then
    // hidden under a pointer that stood still: it would stay an I-beam over the whole window.
    if (QWindow* handle = window_.windowHandle())
        handle->setCursor(window_.cursor());
}

void LineEditKeyboard::reportChange() {
    if (editor_ && editor_->onChange)
        run([onChange = editor_->onChange, text = lineEdit_.text().toStdString()] { onChange(text); });
}

void LineEditKeyboard::run(const std::function<void()>& handler) {
    // A copy, since a handler may close the editor that it belongs to.
    if (handler)
        window_.runtime().dispatcher().run(std::function(handler));
}

} // namespace Engine
