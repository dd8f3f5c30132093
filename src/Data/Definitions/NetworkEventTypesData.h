#pragma once

#include <functional>
#include <string_view>

/// The message types as they travel. A reply has the type of its request; a refusal has the type Error.
namespace Data::Definitions::NetworkEventTypesData {

inline constexpr std::string_view Subscribe = "channel_subscribe";
inline constexpr std::string_view Unsubscribe = "channel_unsubscribe";
inline constexpr std::string_view Publish = "channel_publish";
inline constexpr std::string_view Player_Load = "player_load";
inline constexpr std::string_view Error = "error";
inline constexpr std::string_view Game_Join = "game_join";
inline constexpr std::string_view Game_New_Word = "game_new_word";
inline constexpr std::string_view Game_Result = "game_result";
inline constexpr std::string_view Bootstrap = "bootstrap";
inline constexpr std::string_view Player_Set_Info = "player_set_info";
inline constexpr std::string_view Game_Jump = "game_jump";
inline constexpr std::string_view Ranking_Local = "ranking_local";
inline constexpr std::string_view Player_Get_Profile = "player_get_profile";
inline constexpr std::string_view Dictionary_Get_Meaning = "dictionary_get_meaning";
inline constexpr std::string_view Game_Get_Info = "game_get_info";
inline constexpr std::string_view Game_Get_Hint = "game_get_hint";
inline constexpr std::string_view Friendship_Search = "friendship_search";
inline constexpr std::string_view Friendship_Get_List = "friendship_get_list";
inline constexpr std::string_view Friendship_Add = "friendship_add";
inline constexpr std::string_view Frindship_Remove = "friendship_remove";
inline constexpr std::string_view Game_Start = "game_start";
inline constexpr std::string_view Game_Leave = "game_leave";
inline constexpr std::string_view Notification = "notification";
inline constexpr std::string_view Game_Boost_Get_Hint = "game_boost_hint";
inline constexpr std::string_view Game_Boost_Score = "game_boost_score";
inline constexpr std::string_view Friendship_Suggestion = "friendship_suggestion";
inline constexpr std::string_view Player_Claim_Invitation_Reward = "player_claim_invitation_reward";
inline constexpr std::string_view Player_Set_Tutorial_State = "player_set_tutorial_state";
inline constexpr std::string_view Achievement_Get_All = "achievement_get_all";
inline constexpr std::string_view Achievement_Claim = "achievement_claim";
inline constexpr std::string_view Player_Set_Mobile_Number = "player_set_mobile_number";
inline constexpr std::string_view Player_Verify_Mobile_Number = "player_verify_mobile_number";
inline constexpr std::string_view Lottery_Status = "lottery_status";
inline constexpr std::string_view Lottery_Ranking = "ranking_lottery";
inline constexpr std::string_view Game_Special_Hint = "game_special_hint";

// Three application-wide events, which never travel.

/// A lost connection is back and its channels are subscribed again. Raised by Libs::RelayboxLibrary; heard by
/// Managers::Connection, which logs the player in again.
struct Network_Reconnection {
    static constexpr std::string_view name = "network_reconnection";
    /// Lets out the publications that were held back; to be called once the player is logged in again.
    std::function<void()> customCallback;
};

/// A lost connection could not be restored. Raised by Libs::RelayboxLibrary; heard by Managers::Connection, which tells
/// the player, and Round::ResultWatch.
struct Network_Error {
    static constexpr std::string_view name = "network_error";
};

/// The server sent something that is not a message at all. Raised by NetworkManager and PlayerLoader; heard by
/// AppManager.
struct Thrift_Unhandled_Error {
    static constexpr std::string_view name = "thrift_unhandled_error";
};

} // namespace Data::Definitions::NetworkEventTypesData

namespace NetworkEventTypesData = Data::Definitions::NetworkEventTypesData;
