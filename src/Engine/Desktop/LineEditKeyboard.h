#pragma once

#include "Engine/Desktop/DigitsValidator.h"
#include "Engine/Services/Keyboard.h"

#include <QLineEdit>

#include <optional>

namespace Engine {

class Window;

/// A line edit without frame or ground, laid over the text field that the game draws.
class LineEditKeyboard : public Keyboard, private QObject {
public:
    explicit LineEditKeyboard(Window& window);

    void open(Editor editor) override;
    void dismiss() override;
    void cover(std::vector<Box> areas) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void place(const Editor& editor);
    void mask();
    void resetPointer();
    void reportChange();
    void run(const std::function<void()>& handler);

    Window& window_;
    DigitsValidator digits_;
    QLineEdit lineEdit_;
    std::optional<Editor> editor_;
    std::vector<Box> covered_;
};

} // namespace Engine
