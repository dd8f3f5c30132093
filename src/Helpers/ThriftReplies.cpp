/*
 * Decodes a received text into the reply record for its type. getTableMessage has the envelope
 * read into a Thrift event, readRecord picks the reader by the event's type, and the reader copies
 * the fields it needs into a record of Replies. REQUIRED refuses the whole message when a field is
 * missing, by an exception that getTableMessage turns into a fault; FIELD leaves the field absent
 * and goes on. A type without a reader gives an empty message and no fault.
 */
#include "Helpers/ThriftHelper.h"

#include "Helpers/ThriftFields.h"
#include "Models/Replies.h"
#include "Protocol/Envelope.h"

#include <algorithm>

/// A field without which the message is refused with the given report.
#define REQUIRED(record, field, report) required((record).__isset.field, (record).field, report)

namespace Helpers::ThriftHelper {
namespace {

using Thrift::NetworkEvent;

// Hands back the field itself, neither a copy nor its plain form, so the result lives only as long
// as the event. The report is fixed text that names what is missing, which keeps received content
// out of it.
template <class Value>
Value& required(bool isSet, Value& value, const char* report) {
    // An unset field still holds some value, so only the flag can tell a missing number from a
    // received 0.
    if (!isSet)
        throw Protocol::UnreadableEnvelope(report);
    return value; // NOLINT(bugprone-return-const-ref-from-parameter): `Value&` takes no plain temporary.
}

// An absent number stays absent and does not turn into the enumerator for 0. A number that no
// enumerator names is passed on as it came.
template <class Enum>
std::optional<Enum> toEnum(std::optional<int> number) {
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

// The part that the replies to join, start, leave and get info share; their readers demand the
// game first and then build on this. All of it is optional, so a game with nothing set gives a
// snapshot with nothing in it.
Replies::GameSnapshot toSnapshot(const Thrift::GameModel& game) {
    return {
        .id = FIELD(game, id),
        .gameStatus = toEnum<Constants::Game_Status>(FIELD(game, game_status)),
        .createdAt = FIELD(game, created_at),
        .updatedAt = FIELD(game, updated_at),
        .gameType = toEnum<Constants::Game_Types>(FIELD(game, game_type)),
        .duration = FIELD(game, duration),
        .joinedPlayers = FIELD(game, players),
    };
}

// Not an overload of plain, so FIELD cannot convert a list of boosts; readGameJoin applies it
// element by element.
Replies::Booster toBooster(const Thrift::BoostModel& boost) {
    return {
        .name = FIELD(boost, name),
        .cost = FIELD(boost, cost),
        .id = FIELD(boost, id),
        .endAt = FIELD(boost, end_at),
        .isEnabled = FIELD(boost, is_enabled),
    };
}

Replies::Ranking toRanking(const Thrift::RankingData& data) {
    return {
        .player = FIELD(data, player),
        .topPlayers = FIELD(data, top_players),
        .nearPlayer = FIELD(data, near_players),
    };
}

Replies::Error readError(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, errorData, "data table must be provided for extracting error data.");
    return {.errorCode = FIELD(data, code), .errorMessage = FIELD(data, message)};
}

Replies::Notification readNotification(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, notificationData, "content must be provided for extracting notification data.");
    return {
        .content = FIELD(data, content),
        .notificationType = toEnum<Constants::In_Game_Notification_Type>(FIELD(data, type)),
        .achievement = FIELD(data, achievement),
        .url = FIELD(data, url),
    };
}

// The player

Replies::PlayerLoad readPlayerLoad(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, playerLoadResultData, "data table must be provided for extracting load result data.");
    const auto& player = REQUIRED(data, player, "player must be provided in player load result data");
    // Six of the fields are required: xp, gem, gold, level, last_load_at and restore_code. If one
    // is missing, no record is made at all, even if the rest came. Being taken through REQUIRED,
    // they skip plain, so the restore code is handed over as received. The last five values come
    // from the data around the player.
    return {
        .id = FIELD(player, id),
        .xp = REQUIRED(player, xp, "xp must be provided in player load result data"),
        .gem = REQUIRED(player, gem, "gem must be provided in player load result data"),
        .gold = REQUIRED(player, gold, "gold must be provided in player load result data"),
        .name = FIELD(player, name),
        .rank = FIELD(player, rank),
        .mood = FIELD(player, mood),
        .level = REQUIRED(player, level, "level must be provided in player load result data"),
        .lastLoadAt = REQUIRED(player, last_load_at, "last_load_at must be provided in player load result data"),
        .restoreKey = REQUIRED(player, restore_code, "restore_code must be provided in player load result data"),
        .inviteCode = FIELD(player, invite_code),
        .invitedBy = FIELD(player, invited_by),
        .tutorialIndex = FIELD(player, tutorial_index),
        .tutorialId = FIELD(player, tutorial_id),
        .themeId = FIELD(player, theme_id),
        .mobileNumber = FIELD(player, mobile_number),
        .verified = FIELD(player, verified),
        .socialLink = FIELD(data, social_link),
        .hasGameInvitation = FIELD(data, game_invitation),
        .unclaimedAchievements = FIELD(data, unclaimed_achievements),
        .lotteryId = FIELD(data, lottery_id),
        .lotteryIds = FIELD(data, lottery_ids),
    };
}

Replies::PlayerSetInfo readPlayerSetInfo(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, playerSetInfoData, "data table must be provided for extracting player set info data.");
    const auto& player = REQUIRED(data, player, "player must be provided in player set info data");
    return {
        .id = FIELD(player, id),
        .name = FIELD(player, name),
        .mood = FIELD(player, mood),
    };
}

Replies::PlayerGetProfile readPlayerGetProfile(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, playerGetProfileResultData,
                                "data table must be provided for extracting player profile result data.");
    // Unlike in the load result, a missing player is no fault here. The achievements are always
    // made, but their four values may each be absent.
    return {.player = FIELD(data, player),
            .achievements = {.totalGames = FIELD(data, total_games),
                             .totalWords = FIELD(data, total_found_words),
                             .longestWord = FIELD(data, longest_found_word),
                             .favoriteWord = FIELD(data, favorite_word)}};
}

Replies::PlayerClaimInvitationReward readPlayerClaimInvitationReward(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, claimInvitationRewardResultData,
                                "content must be provided for extracting Claim Invitation Reward Result Data.");
    return {.addedGold = FIELD(data, added_gold), .gold = FIELD(data, gold), .invitedBy = FIELD(data, invited_by)};
}

Replies::PlayerSetMobileNumber readPlayerSetMobileNumber(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, playerSetMobileNumberData,
                                "content must be provided for extracting Player Set Mobile Number Data.");
    return {.mobileNumber = FIELD(data, mobile_number)};
}

Replies::PlayerVerifyMobileNumber readPlayerVerifyMobileNumber(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, playerVerifyMobileNumberData,
                                "content must be provided for extracting Player Verify Mobile Number Data.");
    // The restore code bypasses FIELD, whose plain would put U+FFFD in place of bytes that are not
    // UTF-8.
    return {
        .verified = FIELD(data, verified),
        // A credential is kept byte for byte.
        .restoreKey = data.__isset.player_restore_code ? std::optional(data.player_restore_code) : std::nullopt,
    };
}

// The round

Replies::GameJoin readGameJoin(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, gameJoinResultData, "data table must be provided for extracting game result data.");
    const auto& game = REQUIRED(data, game, "game must be provided in game join result data");
    // The snapshot fills the shared part of the reply; what a join brings beyond that is added
    // field by field below.
    Replies::GameJoin reply{toSnapshot(game)};
    reply.playersMaxCount = FIELD(game, players_max_count);
    // Only the flags inside the board are asked, not the one for the board itself, so each of the
    // three values is present or absent on its own.
    reply.board = FIELD(game.board, letter_ids);
    reply.rowSize = FIELD(game.board, row_size);
    reply.columnSize = FIELD(game.board, column_size);
    // emplace makes the list exist before anything is put in. Boosts that were set but empty thus
    // give an empty list, while unset boosts leave playerBoosters absent.
    if (data.__isset.boosts)
        std::ranges::transform(data.boosts, std::back_inserter(reply.playerBoosters.emplace()), toBooster);
    reply.jumpCost = FIELD(data, jump_cost);
    return reply;
}

Replies::GameStart readGameStart(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, gameStartResultData, "data table must be provided for extracting game start result data.");
    const auto& game = REQUIRED(data, game, "game must be provided in game start result data");
    return {toSnapshot(game)};
}

Replies::GameLeave readGameLeave(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, gameLeaveData, "data table must be provided for extracting game leave data.");
    const auto& game = REQUIRED(data, game, "game must be provided in game leave data");
    // The id in the data stands beside the snapshot's own id, which is read from the game; either
    // may be there without the other.
    return {toSnapshot(game), FIELD(data, game_id)};
}

Replies::GameGetInfo readGameGetInfo(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, gameGetInfoData, "data table must be provided for extracting game get info data.");
    const auto& game = REQUIRED(data, game, "game must be provided in game get info data");
    Replies::GameGetInfo reply{toSnapshot(game)};
    // The shared snapshot would also carry these three. They are emptied here, so that this reply
    // tells only the status, the creation time, the duration and the players.
    reply.id.reset();
    reply.updatedAt.reset();
    reply.gameType.reset();
    return reply;
}

Replies::GameNewWord readGameNewWord(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, gameNewWordData, "data table must be provided for extracting new word data data.");
    const auto& letters = REQUIRED(data, letters, "letters must be provided in new word data");
    // The score lies in the word within the data; the word's own flag is not asked, only that of
    // its score.
    Replies::ReceivedWord word{.ownerId = FIELD(data, player_id), .wordScore = FIELD(data.word, score)};
    for (const Thrift::LetterModel& letter : letters) {
        // The id is the key of the cell, so a letter without one is left out and the others still
        // count.
        if (letter.__isset.id) {
            // A repeated id overwrites the earlier cell: letters with the ids 3, none, 5 and 3
            // give two cells, and cell 3 holds what the last letter said. position_x goes to i and
            // position_y to j.
            word.cellModelSet[letter.id] = {
                .id = letter.id,
                .letterId = FIELD(letter, letter_id),
                .indexes = {.i = FIELD(letter, position_x), .j = FIELD(letter, position_y)}};
        }
    }
    return {.word = std::move(word), .playerLatestScore = FIELD(data, player_latest_score)};
}

Replies::GameResult readGameResult(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, gameResultData, "data table must be provided for extracting the result of a game.");
    const auto& game = REQUIRED(data, game, "game must be provided in game result data");
    const auto& player = REQUIRED(data, player, "player must be provided in game result data");
    return {
        .players = FIELD(game, players),
        .playerSelectedWords = FIELD(data, player_selected_words),
        .allSelectedWords = FIELD(data, all_selected_words),
        .playerLevel = FIELD(player, level),
        .playerXp = FIELD(player, xp),
        .playerGold = FIELD(player, gold),
        .playerRank = FIELD(player, rank),
    };
}

Replies::GameJump readGameJump(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, gameJumpResultData, "data table must be provided for extracting game jump result data.");
    const auto& player = REQUIRED(data, player, "data table must be provided for extracting game jump player data.");
    // Converted directly, as REQUIRED has already looked at the flag.
    return {
        .player = ThriftFields::plain(player),
        .consumedGold = FIELD(data, consumed_gold),
    };
}

Replies::GameGetHint readGameGetHint(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, gameGetHintData, "Data table must be provided for extracting game get hint result data.");
    return {.word = FIELD(data, word)};
}

Replies::GameBoostHint readGameBoostHint(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, gameBoostHintData,
                                "Data table must be provided for extracting game boost get hint result data.");
    // The boost has to be there although only its cost is read, and that cost may still be absent.
    const auto& boost = REQUIRED(data, boost, "boost must be provided in game boost hint data");
    return {
        .gameId = FIELD(data, game_id),
        .word = FIELD(data, word),
        .player = FIELD(data, player),
        .consumedGold = FIELD(data, consumed_gold),
        .cost = FIELD(boost, cost),
    };
}

Replies::GameBoostScore readGameBoostScore(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, gameBoostScoreData, "Data table must be provided for extracting game boost score result data.");
    const auto& boost = REQUIRED(data, boost, "boost must be provided in game boost score data");
    return {
        .gameId = FIELD(data, game_id),
        .player = FIELD(data, player),
        .consumedGold = FIELD(data, consumed_gold),
        .cost = FIELD(boost, cost),
    };
}

Replies::GameSpecialHint readGameSpecialHint(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, gameSpecialHintData, "content must be provided for extracting game special hint Data.");
    // The cost lies directly in the data here, not in a boost, and no consumed gold is read.
    return {
        .gameId = FIELD(data, game_id),
        .word = FIELD(data, word),
        .player = FIELD(data, player),
        .cost = FIELD(data, cost),
    };
}

Replies::DictionaryGetMeaning readDictionaryGetMeaning(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, dictionaryGetMeaningData,
                                "data table must be provided for extracting dictionary get meaning result data.");
    return {.word = FIELD(data, word), .meaning = FIELD(data, meaning)};
}

// The hub

Replies::RankingLocal readRankingLocal(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, rankingData, "Data table must be provided for extracting local ranking result data.");
    // Both rankings arrive in rankingData; the event's type alone decides whether this reader or
    // the lottery's gets it.
    return {toRanking(data)};
}

Replies::RankingLottery readRankingLottery(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, rankingData, "Data table must be provided for extracting lottery ranking result data.");
    return {toRanking(data)};
}

Replies::FriendshipSearch readFriendshipSearch(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, friendshipSearchData,
                                "Data table must be provided for extracting friendship search result data.");
    // The inner braces fill the part of the record that holds the players, the outer ones the
    // record around it.
    return {{.players = FIELD(data, players)}};
}

Replies::FriendshipGetList readFriendshipGetList(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, friendshipGetListData, "Data table must be provided for extracting friendship get list data.");
    return {{.players = FIELD(data, players)}};
}

Replies::FriendshipSuggestion readFriendshipSuggestion(const NetworkEvent& event) {
    const auto& data = REQUIRED(event, friendshipSuggestionData,
                                "Data table must be provided for extracting player friendship suggestion result data.");
    return {{.players = FIELD(data, players)}};
}

Replies::FriendshipAdd readFriendshipAdd(const NetworkEvent& event) {
    // Called for its check alone; the data must be there, but nothing in it is read.
    REQUIRED(event, friendshipAddData, "Data table must be provided for extracting friendship Add data.");
    // An empty record still counts as one: the `std::any` around it has a value, so
    // getTableMessage passes the message on.
    return {};
}

Replies::FriendshipRemove readFriendshipRemove(const NetworkEvent& event) {
    REQUIRED(event, friendshipRemoveData, "Data table must be provided for extracting friendship Remove data.");
    return {};
}

Replies::AchievementGetAll readAchievementGetAll(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, achievementGetAllData, "content must be provided for extracting Achievement Get All Data.");
    // An unset list of achievements stays absent, while one that was set but empty stays an empty
    // list.
    return {.achievementType = toEnum<Constants::Achievement_Type>(FIELD(data, achievement_type)),
            .achievements = FIELD(data, achievements)};
}

Replies::AchievementClaim readAchievementClaim(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, achievementClaimData, "content must be provided for extracting Achievement Claim Data.");
    return {.achievement = FIELD(data, achievement), .player = FIELD(data, player)};
}

Replies::LotteryStatus readLotteryStatus(const NetworkEvent& event) {
    const auto& data =
        REQUIRED(event, lotteryStatusData, "content must be provided for extracting Lottery Status Data.");
    return {.id = FIELD(data, lottery_id), .lotteries = FIELD(data, lotteries)};
}

/// The record made by whichever of the readers is for the event's type, or nothing.
template <class... Reply>
std::any readByType(const NetworkEvent& event, Reply (*... readers)(const NetworkEvent&)) {
    // The fold below tries the readers in the order given and does not stop at a match. A reader
    // is called only if its Reply::type equals the event's type, so a field that some other type
    // requires cannot raise a fault. If two replies had the same type, the later one would win.
    std::any record;
    ((event.type == Reply::type ? void(record = readers(event)) : void()), ...);
    return record;
}

// A new reader takes effect only once it is listed here; until then its type yields nothing, which
// getTableMessage treats as a type that the client does not read.
std::any readRecord(const NetworkEvent& event) {
    return readByType(event, readError, readNotification, readPlayerLoad, readPlayerSetInfo, readPlayerGetProfile,
                      readPlayerClaimInvitationReward, readPlayerSetMobileNumber, readPlayerVerifyMobileNumber,
                      readGameJoin, readGameStart, readGameLeave, readGameGetInfo, readGameNewWord, readGameResult,
                      readGameJump, readGameGetHint, readGameBoostHint, readGameBoostScore, readGameSpecialHint,
                      readDictionaryGetMeaning, readRankingLocal, readRankingLottery, readFriendshipSearch,
                      readFriendshipGetList, readFriendshipSuggestion, readFriendshipAdd, readFriendshipRemove,
                      readAchievementGetAll, readAchievementClaim, readLotteryStatus);
}

} // namespace

Models::MessageData getTableMessage(std::string_view text, const std::function<void(const DecodingFault&)>& onFault) {
    // The readers run inside the `try` too, since REQUIRED throws from them. Exceptions of kinds
    // not caught below go on to the caller.
    try {
        const NetworkEvent event = Protocol::readEnvelope(text);
        // Without a record the flow drops to the empty result at the end, and onFault is not
        // called.
        if (std::any record = readRecord(event); record.has_value())
            return {.channelName = event.channel, .type = event.type, .record = std::move(record)};
    } catch (const Protocol::SyntaxError& error) {
        // onFault has to hold a function, since calling an empty `std::function` throws, and from
        // here that would reach the caller.
        onFault({.isSyntaxError = true, .report = error.what()});
    } catch (const Protocol::UnreadableEnvelope& error) {
        onFault({.report = error.what()});
    }
    return {};
}

} // namespace Helpers::ThriftHelper
