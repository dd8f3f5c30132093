/*
 * Converts digits for display and counts or cuts UTF-8 text by reading its lead bytes, without
 * decoding the characters.
 */
#include "Utils/ToolBox/StringTools.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace Utils::ToolBox::StringTools {
namespace {

// The leading one bits of a lead byte give the length: 0xD9 is 11011001, so 2 bytes. ASCII has
// none and is raised to 1.
std::size_t characterLength(unsigned char leadByte) {
    return std::clamp(std::countl_one(leadByte), 1, 4);
}

std::size_t skipCharacters(std::string_view text, std::size_t position, long count) {
    for (; count > 0 && position < text.size(); --count)
        position += characterLength(text[position]);
    // A character cut off at the end of the text could carry the position past it.
    return std::min(position, text.size());
}

} // namespace

std::string convertEnglishNumberToPersian(std::string_view text) {
    constexpr std::array digits{"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
    std::string converted;
    // Going byte by byte is fine, as no byte of a longer UTF-8 character falls in the ASCII range.
    for (const char byte : text) {
        if (byte >= '0' && byte <= '9')
            converted += digits[byte - '0'];
        else if (byte == ',')
            converted += "،";
        else if (byte == '?')
            converted += "؟";
        else
            converted += byte;
    }
    return converted;
}

std::string convertEnglishNumberToPersian(double number) {
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::general, 14).ptr;
    return convertEnglishNumberToPersian(std::string_view(buffer.data(), end));
}

int stringUTFLength(std::string_view text) {
    // Skips continuation bytes, 0x80 to 0xBF, so four Persian letters in 8 bytes count as 4.
    return static_cast<int>(std::ranges::count_if(text, [](unsigned char byte) { return byte < 0x80 || byte > 0xC1; }));
}

std::string_view utf8sub(std::string_view text, int first, int count) {
    const std::size_t start = skipCharacters(text, 0, first - 1L);
    return text.substr(start, skipCharacters(text, start, count) - start);
}

} // namespace Utils::ToolBox::StringTools
