/*
 * Gives outgoing messages their shape as plain aggregates that a caller fills and hands on. A
 * request's static type names the message, and its Reply alias, where there is one, names the
 * record that answers it, so sending code can learn both from the request's C++ type alone.
 * TopLeftLetterData is the exception: it is a part that two hint requests embed, not a message.
 * Nothing here checks a value, so a member left unset goes on with its default. Members in
 * std::optional can be absent, while plain ints and enums always hold a value.
 */
#pragma once

#include "Models/Replies.h"
#include "Models/WordModel.h"

namespace Models {
struct PlayerModel;
}

/// What the client asks, a record for each message type. One that is answered names its Reply.
/// Ids are decimal text; an id that is not, like an absent field, is left out of the message.
namespace Models::Requests {

// The player

struct PlayerLoad {
    // Being static, it takes no room in a request and is no part of its aggregate initialization,
    // which covers the data members alone.
    static constexpr std::string_view type = NetworkEventTypesData::Player_Load;
    using Reply = Replies::PlayerLoad;
    // The struct stays an aggregate because this is a static function and not a constructor.
    static PlayerLoad of(const PlayerModel& player);

    std::optional<std::string> udid;
    std::optional<std::string> deviceName;
    std::optional<Constants::Operating_System_Types> osType;
    std::optional<std::string> osVersion;
    std::optional<std::string> gameVersion;
    std::optional<std::string> restoreKey;
    std::optional<std::string> email;
    std::optional<Constants::Stores> storeId;
};

// Name and mood are independent: setting just one of them leaves the other out of the message.
struct PlayerSetInfo {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Set_Info;
    using Reply = Replies::PlayerSetInfo;
    std::string id;
    // An empty string is still a value here; only nullopt counts as absent.
    std::optional<std::string> name;
    std::optional<int> mood;
};

struct PlayerGetProfile {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Get_Profile;
    using Reply = Replies::PlayerGetProfile;
    std::string id;
};

struct PlayerClaimInvitationReward {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Claim_Invitation_Reward;
    using Reply = Replies::PlayerClaimInvitationReward;
    std::string inviteCode;
};

// There is no Reply alias, so generic code that uses a request's Reply does not compile for this
// one.
struct PlayerSetTutorialState {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Set_Tutorial_State;
    int id = 0;
    // TutorialStepModel counts its index from 1, so the default 0 matches no step and both numbers
    // need setting.
    int index = 0;
};

struct PlayerSetMobileNumber {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Set_Mobile_Number;
    using Reply = Replies::PlayerSetMobileNumber;
    std::string mobileNumber;
};

struct PlayerVerifyMobileNumber {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Verify_Mobile_Number;
    using Reply = Replies::PlayerVerifyMobileNumber;
    std::string verificationCode;
};

// The round

struct GameJoin {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Join;
    using Reply = Replies::GameJoin;
    // A GameJoin made without arguments asks for a Normal game.
    Constants::Game_Types gameType = Constants::Game_Types::Normal;
};

struct GameStart {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Start;
    using Reply = Replies::GameStart;
    // It starts empty, and empty text is not a decimal id, so a request sent without setting it
    // carries no game id.
    std::string gameId;
};

struct GameLeave {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Leave;
    using Reply = Replies::GameLeave;
    std::string gameId;
};

struct GameGetInfo {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Get_Info;
    using Reply = Replies::GameGetInfo;
    std::string id;
};

// Like PlayerSetTutorialState, it has no Reply to wait for.
struct GameNewWord {
    static constexpr std::string_view type = NetworkEventTypesData::Game_New_Word;
    // Held by value with copies of its cells, so the request does not depend on the word it was
    // made from.
    WordModel word;
    std::string gameId;
};

struct GameJump {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Jump;
    using Reply = Replies::GameJump;
    std::string gameId;
};

/// The top-left cell that the player can see, near which a hint is sought.
struct TopLeftLetterData {
    // These are plain ints, unlike the textual ids of the requests, so none of the four can be
    // marked absent; an unset one is 0.
    int id = 0;
    int letterId = 0;
    int topLeftRowIndex = 0;
    int topLeftColumnIndex = 0;
};

struct GameGetHint {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Get_Hint;
    using Reply = Replies::GameGetHint;
    std::string gameId;
    TopLeftLetterData topLeftLetterData;
};

struct GameBoostHint {
    // The constant orders its words differently from the struct's name, as RankingLottery's does,
    // so look up a message by this value and not by the struct.
    static constexpr std::string_view type = NetworkEventTypesData::Game_Boost_Get_Hint;
    using Reply = Replies::GameBoostHint;
    std::string gameId;
    TopLeftLetterData topLeftLetterData;
};

struct GameBoostScore {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Boost_Score;
    using Reply = Replies::GameBoostScore;
    std::string gameId;
};

/// Accepts an offer. The one request that names the round's channel, whose handler gets the answer.
struct GameSpecialHint {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Special_Hint;
    std::string gameId;
};

struct DictionaryGetMeaning {
    static constexpr std::string_view type = NetworkEventTypesData::Dictionary_Get_Meaning;
    using Reply = Replies::DictionaryGetMeaning;
    std::string word;
};

// The hub

struct RankingLocal {
    // There are no data members: the type alone is the whole request.
    static constexpr std::string_view type = NetworkEventTypesData::Ranking_Local;
    using Reply = Replies::RankingLocal;
};

struct RankingLottery {
    static constexpr std::string_view type = NetworkEventTypesData::Lottery_Ranking;
    using Reply = Replies::RankingLottery;
};

struct FriendshipSuggestion {
    static constexpr std::string_view type = NetworkEventTypesData::Friendship_Suggestion;
    using Reply = Replies::FriendshipSuggestion;
};

struct FriendshipSearch {
    static constexpr std::string_view type = NetworkEventTypesData::Friendship_Search;
    using Reply = Replies::FriendshipSearch;
    std::string query;
    // It has three states: nullopt leaves the field out, whereas false is a value of its own.
    std::optional<bool> isSuggest;
};

struct FriendshipGetList {
    static constexpr std::string_view type = NetworkEventTypesData::Friendship_Get_List;
    using Reply = Replies::FriendshipGetList;
    std::string playerId;
};

struct FriendshipAdd {
    static constexpr std::string_view type = NetworkEventTypesData::Friendship_Add;
    using Reply = Replies::FriendshipAdd;
    std::string playerId;
};

struct FriendshipRemove {
    static constexpr std::string_view type = NetworkEventTypesData::Frindship_Remove;
    using Reply = Replies::FriendshipRemove;
    std::string playerId;
};

struct AchievementGetAll {
    static constexpr std::string_view type = NetworkEventTypesData::Achievement_Get_All;
    using Reply = Replies::AchievementGetAll;
    // A default-made request asks for the Daily achievements; another type must be set explicitly.
    Constants::Achievement_Type achievementType = Constants::Achievement_Type::Daily;
};

struct AchievementClaim {
    static constexpr std::string_view type = NetworkEventTypesData::Achievement_Claim;
    using Reply = Replies::AchievementClaim;
    std::string id;
};

struct LotteryStatus {
    static constexpr std::string_view type = NetworkEventTypesData::Lottery_Status;
    using Reply = Replies::LotteryStatus;
    // An optional int, as in Wire::LotteryModel, and not decimal text; nullopt asks without naming
    // a lottery.
    std::optional<int> id;
};

} // namespace Models::Requests

namespace Requests = Models::Requests;
