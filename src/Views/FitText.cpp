/*
 * Shrinks a text to its room with the width limit lifted, then sets the limit again.
 */
#include "Views/FitText.h"

#include "Engine/Display/Text.h"
#include "Utils/ToolBox/StringTools.h"

#include <algorithm>

namespace Views {

Engine::Text& fitText(Engine::Text& text, double room, double smallestSize) {
    text.setMaxWidth(0);
    Utils::ToolBox::StringTools::fixedTextSize(text, text.fontSize(), room);
    text.setFontSize(std::max(text.fontSize(), smallestSize));
    // At least 1, since 0 lifts the limit.
    text.setMaxWidth(std::max(room, 1.0));
    return text;
}

} // namespace Views
