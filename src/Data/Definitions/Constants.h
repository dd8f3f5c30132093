/*
 * Compile-time values and numbered enumerations; nothing here runs or holds state. Durations carry
 * their unit in their chrono type, so code can compare or subtract seconds and milliseconds
 * without converting by hand. The alias at the end lets code outside the namespace write
 * Constants::, as TimerComponent does for its default length and its ticking limit.
 */
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

/// The game's rules, limits, timers and enumerations. An enumeration's numbers are the ones that travel and are stored.
/// What differs from build to build (keys, store pages, the server's address) is in Data::Settings.
namespace Data::Definitions::Constants {

// The connection
inline constexpr std::uint16_t Network_Server_Port = 6000;
inline constexpr std::int64_t Default_Sequence_Number = 1;
inline constexpr std::string_view Thrift_Sign = "__ZOV__";
inline constexpr int Relaybox_Max_Retry_Count = 3;
inline constexpr std::string_view Players_Default_Channel = "server";
inline constexpr std::string_view Main_Subscription_Channel_Prefix = "P";
inline constexpr std::string_view Game_Subscription_Channel_Prefix = "G";

// The round
enum class Cell_Status { Correct, Wrong, Touched, Normal, Opponent };
// Numbered from 1, so a zero matches no status.
enum class Game_Status { Wait = 1, ReadyToStart = 2, InGame = 3, Ended = 4 };
enum class Game_Types { Normal = 1, WithFriends = 2, Tutorial = 3 };
// Without explicit numbers these count from 0, so a new entry put before another shifts the later
// ones.
enum class Tutorial_Types { Function, Dialogue };

// TimerComponent draws this as 05:00.
inline constexpr std::chrono::seconds Default_Game_Time{300};
inline constexpr std::chrono::seconds Game_Stress_Time{20};
inline constexpr std::chrono::seconds Game_Preparation_Time{5};
// Milliseconds do not turn into std::chrono::seconds implicitly, since that could lose a fraction;
// such a use needs a duration_cast.
inline constexpr std::chrono::milliseconds First_Game_Hint_Timer{5000};
inline constexpr std::chrono::milliseconds Shake_Hint_Button_Timer{2000};
inline constexpr std::chrono::milliseconds Score_Boost_Timer{20000};
inline constexpr std::chrono::milliseconds Special_Hint_Duration{15000};
inline constexpr int Minimum_Acceptable_Word_Length = 3;
inline constexpr int Word_Minimum_Length_With_Multiplier = 4;

// The player
enum class Operating_System_Types { android = 1, ios = 2 };

// A Persian letter takes two bytes, so a name of 8 such letters already fills the 16.
inline constexpr std::size_t Maximum_Name_Length = 16; ///< In bytes of UTF-8.
inline constexpr std::string_view New_Player_Name_Prefix = "Player";
inline constexpr std::string_view Default_Player_Indicator_Name = "???";
inline constexpr std::string_view Player_Achievement_Default_Value = "-";
inline constexpr int Default_Mood_Id = 1;
inline constexpr double Player_XP_Power = 2.7;
inline constexpr double Player_XP_Multiplier = 1.3;

// Notices and tasks
enum class In_Game_Notification_Type {
    GameWithFriends = 1,
    Task = 2,
    SoftNotice = 3,
    ForceUpdate = 4,
    PersuasiveMessage = 5,
};
enum class Achievement_Type { General = 1, Daily = 2 };
enum class Achievement_Status { Unclaimed = 1, Claimed = 2 };

// Unlike the name's limit this is not in bytes: 550 Persian letters take 1100 bytes of UTF-8.
inline constexpr int Maximum_Alert_Overlay_Content_Length = 550; ///< In characters.

// Outside services
enum class Stores { Bazaar = 1, AppStore = 2, Charkhone = 3, Myket = 4, Sibche = 5 };

inline constexpr bool Is_Flurry__Enabled = true;
inline constexpr std::string_view One_Signal_Device_Registration_Key = "udid";
inline constexpr std::chrono::seconds First_Day{86400};
// 7 × 86400, seven times First_Day.
inline constexpr std::chrono::seconds First_Week{604800};
// 3 × 86400, which is three days.
inline constexpr std::chrono::seconds RateShowNextProposalDelay{259200};
inline constexpr int RateShowMinimumGameCount = 4;

} // namespace Data::Definitions::Constants

namespace Constants = Data::Definitions::Constants;
