#pragma once

#include <optional>
#include <string>
#include <vector>

/// The wire structs that replies hand on whole, as plain records under the server's field names. What the server left
/// out is absent; ids are decimal text; times are seconds since 1970 on the server's clock.
namespace Models::Wire {

/// A cell and its letter. position_x is the row and position_y the column, both from 1.
struct LetterModel {
    std::optional<int> id;
    std::optional<int> letter_id;
    std::optional<int> position_x;
    std::optional<int> position_y;
};

/// A word with its cells in order.
struct WordModel {
    std::optional<std::string> data;
    std::optional<int> score;
    std::optional<std::vector<LetterModel>> letters;
};

/// A player, as far as the message at hand tells.
struct PlayerModel {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<int> xp;
    std::optional<int> level;
    std::optional<int> gem;
    std::optional<std::string> restore_code;
    std::optional<int> last_load_at;
    std::optional<int> score;
    std::optional<int> color;
    std::optional<std::vector<WordModel>> words;
    std::optional<int> rank;
    std::optional<int> mood;
    std::optional<int> status;
    std::optional<bool> is_friend;
    std::optional<int> gold;
    std::optional<int> added_gold;
    std::optional<std::string> invite_code;
    std::optional<std::string> invited_by;
    std::optional<int> tutorial_index;
    std::optional<int> tutorial_id;
    std::optional<int> theme_id;
    std::optional<std::string> mobile_number;
    std::optional<bool> verified;
};

/// A task. value_status is the progress towards value_limit.
struct AchievementModel {
    std::optional<std::string> id;
    std::optional<int> type;
    std::optional<std::string> description;
    std::optional<int> gold_reward;
    std::optional<int> xp_reward;
    std::optional<int> status;
    std::optional<int> value_limit;
    std::optional<int> value_status;
    std::optional<int> time_limit;
};

/// What a lottery gives away.
struct LotteryPrizeModel {
    std::optional<int> id;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> image_url;
};

/// A lottery with its entry conditions and the player's standing in it.
struct LotteryModel {
    std::optional<int> id;
    std::optional<std::string> name;
    std::optional<int> remaining_score_until_next_chance;
    std::optional<int> end_at;
    std::optional<LotteryPrizeModel> prize;
    std::optional<int> min_score;
    std::optional<int> min_rank;
    std::optional<double> current_chance;
    std::optional<std::string> location_description;
};

} // namespace Models::Wire

namespace Wire = Models::Wire;
