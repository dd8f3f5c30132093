#pragma once

#include <array>
#include <string_view>

namespace Data {

/// One of the statistics on the profile. The icon is a file of the profile folder; its size is in content units.
struct ProfileAchievement {
    int id;
    std::string_view key;
    std::string_view label;
    std::string_view icon;
    double iconWidth;
    double iconHeight;
};

inline constexpr std::array<ProfileAchievement, 4> ProfileAchievementsData{{
    {1, "totalGames", "تعداد بازی‌ها", "TotalGames.png", 36, 30.75},
    {2, "totalWords", "مجموع کلمات", "TotalWords.png", 27.2, 28},
    {3, "longestWord", "بلندترین کلمه", "LongestWord.png", 58, 23},
    {4, "favoriteWord", "محبوب‌ترین کلمه", "FavoriteWord.png", 27.2, 28},
}};

} // namespace Data
