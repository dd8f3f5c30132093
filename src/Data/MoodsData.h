#pragma once

#include <array>

namespace Data {

/// How a player may say that they feel.
struct Mood {
    int id; ///< Not what the server knows it by: that is its position in the list, from 1.
    const char* icon;
    const char* label;
};

inline constexpr auto MoodsData = std::to_array<Mood>({
    {1, "happy.png", "شاد"},
    {2, "angry.png", "عصبی"},
    {4, "shy.png", "خجل"},
    {5, "cold.png", "سرد"},
    {6, "amused.png", "چابک"},
    {7, "sad.png", "ناراحت"},
    {8, "motivated.png", "بانشاط"},
    {10, "inLove.png", "عاشق"},
    {11, "quiet.png", "ساکت"},
});

constexpr const Mood& moodAt(int position) {
    return MoodsData.at(static_cast<std::size_t>(position - 1));
}

} // namespace Data
