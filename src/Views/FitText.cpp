#include "Views/FitText.h"

#include "Engine/Display/Text.h"

#include <algorithm>
#include <cmath>

namespace Views {

Engine::Text& fitText(Engine::Text& text, double room, double smallestSize) {
    if (text.width() > room)
        text.setFontSize(std::max(std::floor(text.fontSize() * room / text.width()), smallestSize));
    text.setMaxWidth(std::max(room, 1.0));
    return text;
}

} // namespace Views
