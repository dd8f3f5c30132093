/*
 * Turns received Thrift structs into the game's wire records. Each struct has an overload of plain
 * that runs its fields through FIELD, which in turn picks the overload for the field's type, so
 * nested structs and lists convert all the way down. A field that was not set stays absent instead
 * of showing up as a zero or an empty text.
 */
#include "Helpers/ThriftFields.h"

#include <TNetworkEventModel_types.h>
#include <boost/locale/utf.hpp>

namespace Helpers::ThriftFields {

// A 64-bit number becomes text, while an `int` matches the header's template and stays a number,
// so the type in the Thrift struct decides which form a field takes.
std::string plain(std::int64_t id) {
    return std::to_string(id);
}

std::string plain(const std::string& text) {
    namespace utf = boost::locale::utf;
    std::string valid;
    // Enough for text that is valid throughout; a replaced byte turns into three, and the string
    // then grows by itself.
    valid.reserve(text.size());
    for (auto at = text.begin(); at != text.end();) {
        // decode moves the iterator it is given even when it fails, so it works on a copy and `at`
        // keeps its place.
        auto next = at;
        if (utf::is_valid_codepoint(utf::utf_traits<char>::decode(next, text.end()))) {
            valid.append(at, next);
            at = next;
        } else {
            // One byte is given up at a time, so that a good character right after it is kept: 41
            // FF 42 becomes A, U+FFFD, B, and a text cut off after E2 82 ends in two U+FFFD.
            valid += "\uFFFD";
            ++at;
        }
    }
    return valid;
}

Wire::LetterModel plain(const Thrift::LetterModel& from) {
    // Designated initialisers must follow the order in which the record declares its members, here
    // and in the converters below.
    return {
        .id = FIELD(from, id),
        .letter_id = FIELD(from, letter_id),
        .position_x = FIELD(from, position_x),
        .position_y = FIELD(from, position_y),
    };
}

Wire::WordModel plain(const Thrift::WordModel& from) {
    return {
        .data = FIELD(from, data),
        .score = FIELD(from, score),
        .letters = FIELD(from, letters),
    };
}

Wire::PlayerModel plain(const Thrift::PlayerModel& from) {
    return {
        .id = FIELD(from, id),
        .name = FIELD(from, name),
        .xp = FIELD(from, xp),
        .level = FIELD(from, level),
        .gem = FIELD(from, gem),
        .restore_code = FIELD(from, restore_code),
        .last_load_at = FIELD(from, last_load_at),
        .score = FIELD(from, score),
        .color = FIELD(from, color),
        .words = FIELD(from, words),
        .rank = FIELD(from, rank),
        .mood = FIELD(from, mood),
        .status = FIELD(from, status),
        .is_friend = FIELD(from, is_friend),
        .gold = FIELD(from, gold),
        .added_gold = FIELD(from, added_gold),
        .invite_code = FIELD(from, invite_code),
        .invited_by = FIELD(from, invited_by),
        .tutorial_index = FIELD(from, tutorial_index),
        .tutorial_id = FIELD(from, tutorial_id),
        .theme_id = FIELD(from, theme_id),
        .mobile_number = FIELD(from, mobile_number),
        .verified = FIELD(from, verified),
    };
}

Wire::AchievementModel plain(const Thrift::AchievementModel& from) {
    return {
        .id = FIELD(from, id),
        .type = FIELD(from, type),
        .description = FIELD(from, description),
        .gold_reward = FIELD(from, gold_reward),
        .xp_reward = FIELD(from, xp_reward),
        .status = FIELD(from, status),
        .value_limit = FIELD(from, value_limit),
        .value_status = FIELD(from, value_status),
        .time_limit = FIELD(from, time_limit),
    };
}

Wire::LotteryPrizeModel plain(const Thrift::LotteryPrizeModel& from) {
    return {
        .id = FIELD(from, id),
        .name = FIELD(from, name),
        .description = FIELD(from, description),
        .image_url = FIELD(from, image_url),
    };
}

Wire::LotteryModel plain(const Thrift::LotteryModel& from) {
    return {
        .id = FIELD(from, id),
        .name = FIELD(from, name),
        .remaining_score_until_next_chance = FIELD(from, remaining_score_until_next_chance),
        .end_at = FIELD(from, end_at),
        .prize = FIELD(from, prize),
        .min_score = FIELD(from, min_score),
        .min_rank = FIELD(from, min_rank),
        .current_chance = FIELD(from, current_chance),
        .location_description = FIELD(from, location_description),
    };
}

} // namespace Helpers::ThriftFields
