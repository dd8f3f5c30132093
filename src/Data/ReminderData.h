#pragma once

#include <array>

namespace Data {

/// What the local reminders say to a player who has been away.
inline constexpr std::array ReminderData{
    "حل کردن این جدول توان ذهنی تو رو افزایش میده فقط با سه دقیقه بازی!",
    "توی جدول رتبه بندی زیاد عقب نیفتی! هوشت رو به رخ شون بکش!",
    "اضافه کردن دوستان و بازی با اونها خیلی لذت بخشه، امتحان کن!",
    "توی جدول\u200cهای قبلی شگفت انگیز بودی، رقابت رو ادامه بده",
    "یه جدول سه دقیقه\u200cای حل کن و یه نرمش خوب به ذهنت بده.",
};

} // namespace Data
