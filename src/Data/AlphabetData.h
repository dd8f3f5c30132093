#pragma once

#include <array>
#include <string_view>

/// The 32 letters of the game. A letter's id, which is what the server sends, is its position from 1.
namespace Data::AlphabetData {

/// A letter of the alphabet and what it scores.
struct Entry {
    std::string_view letter;
    int score;
};

// One to a line, because editors reorder a line of right-to-left letters. Kaf and yeh are the Persian forms.
inline constexpr std::array<Entry, 32> letters{{
    {"ا", 1}, // 1
    {"ب", 2}, // 2
    {"پ", 3}, // 3
    {"ت", 1}, // 4
    {"ث", 6}, // 5
    {"ج", 3}, // 6
    {"چ", 5}, // 7
    {"ح", 4}, // 8
    {"خ", 3}, // 9
    {"د", 1}, // 10
    {"ذ", 6}, // 11
    {"ر", 1}, // 12
    {"ز", 2}, // 13
    {"ژ", 7}, // 14
    {"س", 1}, // 15
    {"ش", 2}, // 16
    {"ص", 4}, // 17
    {"ض", 5}, // 18
    {"ط", 4}, // 19
    {"ظ", 8}, // 20
    {"ع", 3}, // 21
    {"غ", 4}, // 22
    {"ف", 2}, // 23
    {"ق", 3}, // 24
    {"ک", 2}, // 25
    {"گ", 3}, // 26
    {"ل", 2}, // 27
    {"م", 1}, // 28
    {"ن", 1}, // 29
    {"و", 1}, // 30
    {"ه", 2}, // 31
    {"ی", 1}, // 32
}};

constexpr bool isLetterId(int id) {
    return id >= 1 && id <= std::ssize(letters);
}

constexpr const Entry& withId(int id) {
    return letters.at(static_cast<std::size_t>(id) - 1);
}

} // namespace Data::AlphabetData
