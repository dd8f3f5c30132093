#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Display/Style.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// The system's own line editor, laid over the text field that has the keyboard focus.
class Keyboard {
public:
    struct Editor {
        Box area; ///< In content units.
        std::string text;
        Font font;
        double fontSize = 12;
        Color color;
        bool isNumeric = false;
        std::function<void(const std::string&)> onChange;
        std::function<void()> onSubmit; ///< The return key.
        std::function<void()> onClose;  ///< Once, however the editing ends.
    };

    virtual ~Keyboard() = default;
    /// Closes the editor that is open, if any, first.
    virtual void open(Editor editor) = 0;
    /// Releases the keyboard focus.
    virtual void dismiss() = 0;
    /// The parts of the open editor that something drawn in front of it covers, in content units. The editor keeps the
    /// focus, but shows nothing there.
    virtual void cover(std::vector<Box> areas) = 0;
};

} // namespace Engine
