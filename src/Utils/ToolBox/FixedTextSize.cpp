// Apart from the other string tools, which the dictionary builder uses without the engine.
#include "Utils/ToolBox/StringTools.h"

#include "Engine/Display/Text.h"

namespace Utils::ToolBox::StringTools {

Engine::Text& fixedTextSize(Engine::Text& text, double fontSize, double maximumWidth) {
    constexpr double smallestSize = 6;
    text.setFontSize(fontSize);
    while (text.width() > maximumWidth && text.fontSize() - 1 >= smallestSize)
        text.setFontSize(text.fontSize() - 1);
    return text;
}

} // namespace Utils::ToolBox::StringTools
