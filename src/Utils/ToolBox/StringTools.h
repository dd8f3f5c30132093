#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

/// UTF-8 text for display, measured and cut in characters.
namespace Utils::ToolBox::StringTools {

/// Persian digits, comma and question mark. Everything else passes through.
std::string convertEnglishNumberToPersian(std::string_view text);
/// In its shortest decimal form, of up to 14 significant digits.
std::string convertEnglishNumberToPersian(double number);

int stringUTFLength(std::string_view text);
/// `count` characters from character `first`, which is counted from 1.
std::string_view utf8sub(std::string_view text, int first, int count);

/// Fits a one-line text into a width, lowering its font size from `fontSize` down to 6 at the least.
Engine::Text& fixedTextSize(Engine::Text& text, double fontSize, double maximumWidth);

} // namespace Utils::ToolBox::StringTools

using Utils::ToolBox::StringTools::convertEnglishNumberToPersian;
