/*
 * Builds the text of one outgoing event. getJSONMessage sets the type, channel, time and sequence
 * number, then fillPayload compares the data with the listed request types and hands a match to
 * the fill overload for it. That overload marks one payload struct of the event as set and copies
 * the request into it, and the finished event goes to writeEnvelope. Data that matches no listed
 * type, or whose own type differs from the event's, leaves the event without a payload. Nothing is
 * kept between calls.
 */
#include "Helpers/ThriftHelper.h"

#include "Models/Requests.h"
#include "Protocol/Envelope.h"

#include <charconv>

// Thrift keeps whether a field is set apart from its value, under the same name; only a macro can say both at once.

/// Sets a field from an optional value, or leaves it unset.
#define SET_IF_GIVEN(record, field, value)                                                                             \
    do {                                                                                                               \
        if (const auto& given = (value))                                                                               \
            (record).__set_##field(static_cast<decltype((record).field)>(*given));                                     \
    } while (false)

/// Marks a nested struct as set and gives it to be filled.
#define NESTED(record, field) ((record).__isset.field = true, (record).field)

namespace Helpers::ThriftHelper {
namespace {

using Thrift::NetworkEvent;

// The whole text must be one decimal number that fits 64 bits: "42" gives 42 and "-7" gives -7,
// while "42a" stops before the end and gives nothing, as do an empty text, a leading space or plus
// sign, and a number too large. Through SET_IF_GIVEN, nothing means that the id field stays unset.
std::optional<std::int64_t> toId(std::string_view text) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return id;
}

// The row goes out as position_x and the column as position_y, so a cell in row 2, column 5 is
// sent as x 2, y 5. All four parameters are ints, and the compiler will not notice if a caller
// swaps them.
Thrift::LetterModel toLetter(int id, int letterId, int row, int column) {
    Thrift::LetterModel letter;
    letter.__set_id(id);
    letter.__set_letter_id(letterId);
    letter.__set_position_x(row);
    letter.__set_position_y(column);
    return letter;
}

/// Many payloads hold a round's or a player's id and little else.
template <class Payload>
void setGameId(Payload& payload, std::string_view id) {
    SET_IF_GIVEN(payload, game_id, toId(id));
}

template <class Payload>
void setPlayerId(Payload& payload, std::string_view id) {
    SET_IF_GIVEN(payload, player_id, toId(id));
}

// The two hint requests name their cell and round alike, so one template serves both. The letter
// is set in any case, the round's id only if it parses.
template <class Payload, class Request>
void fillHint(Payload& payload, const Request& request) {
    const Requests::TopLeftLetterData& cell = request.topLeftLetterData;
    setGameId(payload, request.gameId);
    payload.__set_top_left_letter(toLetter(cell.id, cell.letterId, cell.topLeftRowIndex, cell.topLeftColumnIndex));
}

// The player

void fill(NetworkEvent& event, const Requests::PlayerLoad& request) {
    // This has to be a reference. With a plain auto the fields would go into a copy, and the event
    // would carry a payload that is marked as set but empty.
    auto& payload = NESTED(event, playerLoadRequestData);
    SET_IF_GIVEN(payload, udid, request.udid);
    SET_IF_GIVEN(payload, device_name, request.deviceName);
    // Unlike the optional fields around it, this one is set even when the request has no value,
    // and 0 then stands for the absent type.
    payload.__set_os_type(request.osType ? static_cast<int>(*request.osType) : 0);
    SET_IF_GIVEN(payload, os_version, request.osVersion);
    SET_IF_GIVEN(payload, restore_code, request.restoreKey);
    SET_IF_GIVEN(payload, email, request.email);
    SET_IF_GIVEN(payload, game_version, request.gameVersion);
    SET_IF_GIVEN(payload, store_id, request.storeId);
}

void fill(NetworkEvent& event, const Requests::PlayerSetInfo& request) {
    auto& payload = NESTED(event, playerSetInfoData);
    // Each level has its own mark: the first NESTED sets the payload in the event, this one the
    // player in the payload. Assigning to the inner struct alone would not mark it.
    auto& player = NESTED(payload, player);
    SET_IF_GIVEN(player, id, toId(request.id));
    SET_IF_GIVEN(player, name, request.name);
    SET_IF_GIVEN(player, mood, request.mood);
}

void fill(NetworkEvent& event, const Requests::PlayerGetProfile& request) {
    // The payload is marked as set before the id is parsed, so an id that is not a number still
    // gives a payload, only without its player_id.
    setPlayerId(NESTED(event, playerGetProfileRequestData), request.id);
}

void fill(NetworkEvent& event, const Requests::PlayerClaimInvitationReward& request) {
    NESTED(event, claimInvitationRewardRequestData).__set_invite_code(request.inviteCode);
}

void fill(NetworkEvent& event, const Requests::PlayerSetTutorialState& request) {
    auto& payload = NESTED(event, playerSetTutorialStateData);
    payload.__set_id(request.id);
    payload.__set_index(request.index);
}

void fill(NetworkEvent& event, const Requests::PlayerSetMobileNumber& request) {
    NESTED(event, playerSetMobileNumberData).__set_mobile_number(request.mobileNumber);
}

void fill(NetworkEvent& event, const Requests::PlayerVerifyMobileNumber& request) {
    NESTED(event, playerVerifyMobileNumberData).__set_verification_code(request.verificationCode);
}

// The round

void fill(NetworkEvent& event, const Requests::GameJoin& request) {
    // The enumerator travels as its number, so reordering or renumbering the enum changes what the
    // server reads.
    NESTED(event, gameJoinRequestData).__set_game_type(static_cast<int>(request.gameType));
}

void fill(NetworkEvent& event, const Requests::GameStart& request) {
    setGameId(NESTED(event, gameStartRequestData), request.gameId);
}

void fill(NetworkEvent& event, const Requests::GameLeave& request) {
    setGameId(NESTED(event, gameLeaveData), request.gameId);
}

void fill(NetworkEvent& event, const Requests::GameGetInfo& request) {
    setGameId(NESTED(event, gameGetInfoData), request.id);
}

void fill(NetworkEvent& event, const Requests::GameNewWord& request) {
    auto& payload = NESTED(event, gameNewWordData);
    setPlayerId(payload, request.word.ownerId.value_or(""));
    setGameId(payload, request.gameId);
    // The list is filled in place, without a setter, so the mark has to be set by hand. It is set
    // before the loop, and a word without cells therefore has an empty list rather than none.
    auto& letters = NESTED(payload, letters);
    for (const Models::CellModel& cell : request.word.cellModelSet)
        letters.push_back(toLetter(cell.id, cell.letterId, cell.indexes.i, cell.indexes.j));
}

void fill(NetworkEvent& event, const Requests::GameJump& request) {
    setGameId(NESTED(event, gameJumpRequestData), request.gameId);
}

void fill(NetworkEvent& event, const Requests::GameGetHint& request) {
    fillHint(NESTED(event, gameGetHintData), request);
}

void fill(NetworkEvent& event, const Requests::GameBoostHint& request) {
    fillHint(NESTED(event, gameBoostHintData), request);
}

void fill(NetworkEvent& event, const Requests::GameBoostScore& request) {
    setGameId(NESTED(event, gameBoostScoreData), request.gameId);
}

void fill(NetworkEvent& event, const Requests::GameSpecialHint& request) {
    setGameId(NESTED(event, gameSpecialHintData), request.gameId);
}

void fill(NetworkEvent& event, const Requests::DictionaryGetMeaning& request) {
    NESTED(event, dictionaryGetMeaningData).__set_word(request.word);
}

// The hub

void fill(NetworkEvent& event, const Requests::FriendshipSearch& request) {
    auto& payload = NESTED(event, friendshipSearchData);
    payload.__set_query(request.query);
    SET_IF_GIVEN(payload, suggest, request.isSuggest);
}

void fill(NetworkEvent& event, const Requests::FriendshipGetList& request) {
    setPlayerId(NESTED(event, friendshipGetListData), request.playerId);
}

void fill(NetworkEvent& event, const Requests::FriendshipAdd& request) {
    setPlayerId(NESTED(event, friendshipAddData), request.playerId);
}

void fill(NetworkEvent& event, const Requests::FriendshipRemove& request) {
    setPlayerId(NESTED(event, friendshipRemoveData), request.playerId);
}

void fill(NetworkEvent& event, const Requests::AchievementGetAll& request) {
    NESTED(event, achievementGetAllData).__set_achievement_type(static_cast<int>(request.achievementType));
}

void fill(NetworkEvent& event, const Requests::AchievementClaim& request) {
    auto& payload = NESTED(event, achievementClaimData);
    SET_IF_GIVEN(payload, achievement_id, toId(request.id));
}

void fill(NetworkEvent& event, const Requests::LotteryStatus& request) {
    auto& payload = NESTED(event, lotteryStatusData);
    // This id is already optional and goes in as it is, while the achievement's above is text that
    // toId has to parse first.
    SET_IF_GIVEN(payload, lottery_id, request.id);
}

/// Fills the payload if the event has the type of one of these requests and the data is such a request.
template <class... Request>
void fillPayload(NetworkEvent& event, const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing when the data holds another
    // type, and the match is exact: a class derived from a listed request is not found. The
    // overloads of fill must stand above this template, because argument-dependent lookup does not
    // search this unnamed namespace when the template is instantiated.
    const auto fillFrom = [&](const auto* request) {
        if (request && request->type == event.type)
            fill(event, *request);
    };
    (fillFrom(std::any_cast<Request>(&data)), ...);
}

} // namespace

std::string getJSONMessage(std::string_view type, std::string_view channel, const std::any& data,
                           std::chrono::sys_seconds now) {
    NetworkEvent event;
    event.__set_type(std::string(type));
    event.__set_channel(std::string(channel));
    // The time point counts whole seconds, so a minute and a half after the epoch gives 90.
    event.__set_timestamp(static_cast<std::int32_t>(now.time_since_epoch().count()));
    event.__set_sequenceNumber(Constants::Default_Sequence_Number);

    // The two rankings and the friend suggestions are asked for without a payload.
    using namespace Models::Requests;
    // A new request with a payload needs both a fill overload and a place in this list. Without
    // the place it still compiles, but its event goes out with no payload. The order does not
    // matter, since the data holds one type and at most one entry can match.
    fillPayload<PlayerLoad, PlayerSetInfo, PlayerGetProfile, PlayerClaimInvitationReward, PlayerSetTutorialState,
                PlayerSetMobileNumber, PlayerVerifyMobileNumber, GameJoin, GameStart, GameLeave, GameGetInfo,
                GameNewWord, GameJump, GameGetHint, GameBoostHint, GameBoostScore, GameSpecialHint,
                DictionaryGetMeaning, FriendshipSearch, FriendshipGetList, FriendshipAdd, FriendshipRemove,
                AchievementGetAll, AchievementClaim, LotteryStatus>(event, data);
    return Protocol::writeEnvelope(event);
}

} // namespace Helpers::ThriftHelper
