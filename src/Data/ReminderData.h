#pragma once

#include <array>

namespace Data {

/// What the local reminders say to a player who has been away.
inline constexpr std::array ReminderData{
    "حل کردن این جدول توان ذهنی تو رو افزایش می\u200cده فقط با سه دقیقه بازی!",
    "توی جدول رتبه\u200cبندی زیاد عقب نیفتی! هوشت رو به رخشون بکش!",
    "اضافه کردن دوستان و بازی با اون\u200cها خیلی لذت\u200cبخشه، امتحان کن!",
    "توی جدول\u200cهای قبلی شگفت\u200cانگیز بودی، رقابت رو ادامه بده",
    "یه جدول سه دقیقه\u200cای حل کن و یه نرمش خوب به ذهنت بده.",
};

} // namespace Data
