/*
 * Declares plain records for the server's messages, each message holding its type name as a
 * compile-time constant beside its fields. GameSnapshot, Ranking and PlayerList have no type name:
 * they hold what several messages share, and those messages derive from them. A record travels in
 * MessageData as std::any, and as() finds it only under the exact type stored, so a GameJoin is
 * not found by asking for GameSnapshot. Optional fields keep an absent value apart from a 0 or an
 * empty text, and the code that builds a model from them settles the defaults.
 */
#pragma once

#include "Data/Definitions/Constants.h"
#include "Data/Definitions/NetworkEventTypesData.h"
#include "Models/Wire.h"

#include <map>

/// What the server says, a record for each message type. A field that is not optional is one without which the message
/// is refused. Texts for display are valid UTF-8; numbers, enumerations included, are whatever the server sent.
namespace Models::Replies {

/// A refusal. It does not say of which request.
struct Error {
    static constexpr std::string_view type = NetworkEventTypesData::Error;
    // Either field may be absent, so code that shows a refusal cannot count on a code or a text.
    std::optional<int> errorCode;
    std::optional<std::string> errorMessage;
};

struct Notification {
    static constexpr std::string_view type = NetworkEventTypesData::Notification;
    std::optional<std::string> content;
    // The number may match none of the named values, so a switch over it needs a branch for the
    // rest.
    std::optional<Constants::In_Game_Notification_Type> notificationType;
    std::optional<Wire::AchievementModel> achievement;
    std::optional<std::string> url;
};

// The player

struct PlayerLoad {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Load;
    // PlayerModel::isLoaded goes by a non-empty id, so an absent one stored as empty text does not
    // count as loaded.
    std::optional<std::string> id;
    // Required, like gem and gold, so in an accepted message a 0 is what the server sent and not a
    // gap.
    int xp = 0;
    int gem = 0;
    int gold = 0;
    std::optional<std::string> name;
    std::optional<int> rank;
    // PlayerModel::setMood takes this as it is: absent or outside the list, it becomes the default
    // mood.
    std::optional<int> mood;
    int level = 0;
    int lastLoadAt = 0;
    // The same credential as PlayerModel::restoreKey, so it must be kept out of any log of this
    // record.
    std::string restoreKey;
    std::optional<std::string> inviteCode;
    std::optional<std::string> invitedBy;
    std::optional<int> tutorialIndex;
    std::optional<int> tutorialId;
    std::optional<int> themeId;
    std::optional<std::string> mobileNumber;
    // PlayerModel holds a plain bool for this and for hasGameInvitation, so an absent value has to
    // be settled when it is copied.
    std::optional<bool> verified;
    std::optional<std::string> socialLink;
    std::optional<bool> hasGameInvitation;
    std::optional<int> unclaimedAchievements;
    std::optional<int> lotteryId;
    // PlayerModel's plain vector cannot tell an absent list from an empty one; the difference
    // exists only here.
    std::optional<std::vector<int>> lotteryIds;
};

struct PlayerSetInfo {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Set_Info;
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<int> mood;
};

/// A player's totals and notable words.
struct ProfileStatistics {
    std::optional<int> totalGames;
    std::optional<int> totalWords;
    std::optional<std::string> longestWord;
    std::optional<std::string> favoriteWord;
};

struct PlayerGetProfile {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Get_Profile;
    std::optional<Wire::PlayerModel> player;
    // Required as a group, though each of its fields may be absent.
    ProfileStatistics achievements;
};

struct PlayerClaimInvitationReward {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Claim_Invitation_Reward;
    std::optional<int> addedGold;
    std::optional<int> gold;
    std::optional<std::string> invitedBy;
};

struct PlayerSetMobileNumber {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Set_Mobile_Number;
    std::optional<std::string> mobileNumber;
};

struct PlayerVerifyMobileNumber {
    static constexpr std::string_view type = NetworkEventTypesData::Player_Verify_Mobile_Number;
    // Testing the optional alone is true even for a received false; the value inside has to be
    // read.
    std::optional<bool> verified;
    // May be absent, unlike the login's. Assigning an absent one to PlayerModel::restoreKey would
    // clear the key held there.
    std::optional<std::string> restoreKey;
};

// The round

struct Booster {
    std::optional<std::string> name;
    std::optional<int> cost;
    // GameModel keeps its boosters by this id and leaves out a record without one.
    std::optional<int> id;
    std::optional<int> endAt;
    std::optional<bool> isEnabled;
};

/// A round as it stands. Only a join carries the seats, the board, the boosters and the cost of a jump.
struct GameSnapshot {
    std::optional<std::string> id;
    std::optional<Constants::Game_Status> gameStatus;
    // Seconds since the epoch, as is updatedAt; GameModel turns both into sys_seconds.
    std::optional<int> createdAt;
    std::optional<int> updatedAt;
    std::optional<Constants::Game_Types> gameType;
    std::optional<int> duration;
    std::optional<int> playersMaxCount;
    // The order matters: GameModel numbers the seats by it, and a seat decides the colour of a
    // player without one and how equal scores first stand.
    std::optional<std::vector<Wire::PlayerModel>> joinedPlayers;
    // A flat list of letter ids, of use only with rowSize and columnSize. GameModel::isPlayable
    // checks the three together and counts an absent size as 0.
    std::optional<std::vector<int>> board;
    std::optional<int> rowSize;
    std::optional<int> columnSize;
    std::optional<std::vector<Booster>> playerBoosters;
    std::optional<int> jumpCost;
};

struct GameJoin : GameSnapshot {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Join;
};

struct GameStart : GameSnapshot {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Start;
};

struct GameLeave : GameSnapshot {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Leave;
    // A field of its own beside the inherited id, so one can be present without the other.
    std::optional<std::string> gameId;
};

/// Carries createdAt, gameStatus, joinedPlayers and duration only.
struct GameGetInfo : GameSnapshot {
    // Without an id and a board GameModel::isPlayable is false, so this can refresh a round but
    // not start one.
    static constexpr std::string_view type = NetworkEventTypesData::Game_Get_Info;
};

/// A cell of a word, as the server describes it.
struct ReceivedCell {
    int id = 0;
    // CellModel requires a letter id of the alphabet, so an absent one must be dealt with before a
    // cell is made.
    std::optional<int> letterId;
    // Optional members show a missing row or column, which the plain ints of CellIndexes cannot.
    struct {
        std::optional<int> i;
        std::optional<int> j;
    } indexes;
};

/// A word, as the server describes it.
struct ReceivedWord {
    std::optional<std::string> ownerId;
    // Iteration goes by ascending id, cell 12 before cell 30 even if 30 was sent first, so it does
    // not give the order of the letters.
    std::map<int, ReceivedCell> cellModelSet; ///< By cell id, which need not be on the board.
    std::optional<int> wordScore;
};

struct GameNewWord {
    static constexpr std::string_view type = NetworkEventTypesData::Game_New_Word;
    ReceivedWord word;
    // GameModel::updateOpponentsScore replaces a score, so passing 0 for an absent value would
    // wipe out the player's points.
    std::optional<int> playerLatestScore;
};

struct GameResult {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Result;
    std::optional<std::vector<Wire::PlayerModel>> players;
    std::optional<std::vector<Wire::WordModel>> playerSelectedWords;
    std::optional<std::vector<Wire::WordModel>> allSelectedWords;
    // PlayerModel holds level, experience and gold as plain ints, so storing 0 for an absent value
    // would lose what is there.
    std::optional<int> playerLevel;
    std::optional<int> playerXp;
    std::optional<int> playerGold;
    std::optional<int> playerRank;
};

struct GameJump {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Jump;
    Wire::PlayerModel player;
    std::optional<int> consumedGold;
};

struct GameGetHint {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Get_Hint;
    // A word that is present may still lack its letters, which are optional in Wire::WordModel.
    std::optional<Wire::WordModel> word;
};

struct GameBoostHint {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Boost_Get_Hint;
    std::optional<std::string> gameId;
    std::optional<Wire::WordModel> word;
    std::optional<Wire::PlayerModel> player;
    std::optional<int> consumedGold;
    std::optional<int> cost; ///< Of the next use.
};

struct GameBoostScore {
    // Neither this nor GameBoostHint carries a booster id, so the message type alone tells whose
    // cost the new one is.
    static constexpr std::string_view type = NetworkEventTypesData::Game_Boost_Score;
    std::optional<std::string> gameId;
    std::optional<Wire::PlayerModel> player;
    std::optional<int> consumedGold;
    std::optional<int> cost; ///< Of the next use.
};

/// Either an offer (the word and its cost) or the player after paying.
struct GameSpecialHint {
    static constexpr std::string_view type = NetworkEventTypesData::Game_Special_Hint;
    std::optional<std::string> gameId;
    // A handler tells the two cases by whether word or player is present, and must also cope with
    // neither, which the types allow.
    std::optional<Wire::WordModel> word;
    std::optional<Wire::PlayerModel> player;
    std::optional<int> cost;
};

struct DictionaryGetMeaning {
    static constexpr std::string_view type = NetworkEventTypesData::Dictionary_Get_Meaning;
    std::optional<std::string> word;
    std::optional<std::string> meaning;
};

// The hub

/// What the rankings share: the player, the leaders and those near the player.
struct Ranking {
    std::optional<Wire::PlayerModel> player;
    std::optional<std::vector<Wire::PlayerModel>> topPlayers;
    // Nothing here keeps a player from being in topPlayers too, so merging the lists means
    // comparing ids.
    std::optional<std::vector<Wire::PlayerModel>> nearPlayer;
};

struct RankingLocal : Ranking {
    static constexpr std::string_view type = NetworkEventTypesData::Ranking_Local;
};

struct RankingLottery : Ranking {
    // The same fields as RankingLocal under another C++ type, which is how as() keeps the two
    // apart.
    static constexpr std::string_view type = NetworkEventTypesData::Lottery_Ranking;
};

/// What the replies that list players share.
struct PlayerList {
    // FriendModel can be built from each record; it counts an absent is_friend as false.
    std::optional<std::vector<Wire::PlayerModel>> players;
};

struct FriendshipSearch : PlayerList {
    static constexpr std::string_view type = NetworkEventTypesData::Friendship_Search;
};

struct FriendshipGetList : PlayerList {
    static constexpr std::string_view type = NetworkEventTypesData::Friendship_Get_List;
};

struct FriendshipSuggestion : PlayerList {
    static constexpr std::string_view type = NetworkEventTypesData::Friendship_Suggestion;
};

struct FriendshipAdd {
    // With no fields, the reply does not say which player was added, so the requester has to
    // remember. The same holds for FriendshipRemove.
    static constexpr std::string_view type = NetworkEventTypesData::Friendship_Add;
};

struct FriendshipRemove {
    static constexpr std::string_view type = NetworkEventTypesData::Frindship_Remove;
};

struct AchievementGetAll {
    static constexpr std::string_view type = NetworkEventTypesData::Achievement_Get_All;
    std::optional<Constants::Achievement_Type> achievementType;
    std::optional<std::vector<Wire::AchievementModel>> achievements;
};

struct AchievementClaim {
    static constexpr std::string_view type = NetworkEventTypesData::Achievement_Claim;
    std::optional<Wire::AchievementModel> achievement;
    std::optional<Wire::PlayerModel> player;
};

struct LotteryStatus {
    static constexpr std::string_view type = NetworkEventTypesData::Lottery_Status;
    std::optional<int> id;
    // An absent list and an empty one differ: the latter says that there are no lotteries.
    std::optional<std::vector<Wire::LotteryModel>> lotteries;
};

} // namespace Models::Replies

namespace Replies = Models::Replies;
