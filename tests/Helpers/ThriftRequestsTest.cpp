#include "Helpers/ThriftHelper.h"
#include "Models/Requests.h"
#include "Protocol/Framer.h"

#include <gmock/gmock.h>

namespace {

using namespace Models::Requests;
using testing::HasSubstr;

template <class Request>
std::string encode(const Request& request) {
    const std::chrono::sys_seconds now{std::chrono::seconds{999}};
    return Helpers::ThriftHelper::getJSONMessage(Request::type, "P25", request, now);
}

TEST(ThriftRequests, AMessageGoesOntoTheStreamByteForByte) {
    EXPECT_EQ(Protocol::Framer::frame(encode(GameLeave{"77"})),
              R"({"11":{"str":"game_leave"},"12":{"str":"P25"},"13":{"i32":999},"14":{"i64":1},)"
              R"("128":{"rec":{"281":{"i64":77}}}}__ZOV__)");
}

TEST(ThriftRequests, EveryTypeIsWrittenAsTheServerReadsIt) {
    const Models::WordModel word({Models::CellModel({.id = 12, .indexes = {3, 2}, .letterId = 15}),
                                  Models::CellModel({.id = 7, .indexes = {2, 1}, .letterId = 27})},
                                 "25");
    const TopLeftLetterData corner{.id = 8, .letterId = 30, .topLeftRowIndex = 2, .topLeftColumnIndex = 3};
    const PlayerLoad login{.udid = "u",
                           .deviceName = "d",
                           .osType = Constants::Operating_System_Types::ios,
                           .osVersion = "o",
                           .gameVersion = "g",
                           .restoreKey = "r",
                           .email = "e",
                           .storeId = Constants::Stores::Myket};
    const struct {
        std::string written, type, payload;
    } cases[] = {
        {encode(login), "player_load",
         R"(,"18":{"rec":{"21":{"str":"u"},"22":{"str":"d"},"23":{"i32":2},"24":{"str":"o"},"25":{"str":"r"},)"
         R"("26":{"str":"e"},"27":{"str":"g"},"28":{"i32":4}}})"},
        {encode(PlayerLoad{}), "player_load", R"(,"18":{"rec":{"23":{"i32":0}}})"},
        {encode(PlayerSetInfo{.id = "25", .name = "علی \"\\/\n\x01"}), "player_set_info",
         R"(,"112":{"rec":{"111":{"rec":{"31":{"i64":25},"32":{"str":"علی \"\\/\n\u0001"}}}}})"},
        {encode(PlayerSetInfo{.id = "25", .mood = 3}), "player_set_info",
         R"(,"112":{"rec":{"111":{"rec":{"31":{"i64":25},"312":{"i32":3}}}}})"},
        {encode(PlayerGetProfile{"25"}), "player_get_profile", R"(,"117":{"rec":{"171":{"i64":25}}})"},
        {encode(PlayerClaimInvitationReward{"c"}), "player_claim_invitation_reward",
         R"(,"139":{"rec":{"451":{"str":"c"}}})"},
        {encode(PlayerSetTutorialState{.id = 20, .index = 2}), "player_set_tutorial_state",
         R"(,"142":{"rec":{"481":{"i32":20},"482":{"i32":2}}})"},
        {encode(PlayerSetMobileNumber{"0912"}), "player_set_mobile_number", R"(,"145":{"rec":{"531":{"str":"0912"}}})"},
        {encode(PlayerVerifyMobileNumber{"12"}), "player_verify_mobile_number",
         R"(,"146":{"rec":{"541":{"str":"12"}}})"},
        {encode(GameJoin{Constants::Game_Types::WithFriends}), "game_join", R"(,"129":{"rec":{"291":{"i32":2}}})"},
        {encode(GameStart{"77"}), "game_start", R"(,"126":{"rec":{"261":{"i64":77}}})"},
        {encode(GameGetInfo{"77"}), "game_get_info", R"(,"121":{"rec":{"211":{"i64":77}}})"},
        {encode(GameNewWord{word, "77"}), "game_new_word",
         R"(,"111":{"rec":{"101":{"i64":25},"102":{"lst":["rec",2,)"
         R"({"91":{"i32":12},"92":{"i32":15},"93":{"i32":3},"94":{"i32":2}},)"
         R"({"91":{"i32":7},"92":{"i32":27},"93":{"i32":2},"94":{"i32":1}}]},"104":{"i64":77}}})"},
        {encode(GameJump{"77"}), "game_jump", R"(,"114":{"rec":{"141":{"i64":77}}})"},
        {encode(GameJump{"77x"}), "game_jump", R"(,"114":{"rec":{}})"},
        {encode(GameGetHint{"77", corner}), "game_get_hint",
         R"(,"120":{"rec":{"201":{"i64":77},)"
         R"("202":{"rec":{"91":{"i32":8},"92":{"i32":30},"93":{"i32":2},"94":{"i32":3}}}}})"},
        {encode(GameBoostHint{"77", corner}), "game_boost_hint",
         R"(,"134":{"rec":{"381":{"i64":77},)"
         R"("385":{"rec":{"91":{"i32":8},"92":{"i32":30},"93":{"i32":2},"94":{"i32":3}}}}})"},
        {encode(GameBoostScore{"77"}), "game_boost_score", R"(,"135":{"rec":{"401":{"i64":77}}})"},
        {encode(GameSpecialHint{"77"}), "game_special_hint", R"(,"148":{"rec":{"591":{"i64":77}}})"},
        {encode(DictionaryGetMeaning{"w"}), "dictionary_get_meaning", R"(,"119":{"rec":{"191":{"str":"w"}}})"},
        {encode(RankingLocal{}), "ranking_local", ""},
        {encode(RankingLottery{}), "ranking_lottery", ""},
        {encode(FriendshipSuggestion{}), "friendship_suggestion", ""},
        {encode(FriendshipSearch{.query = "q", .isSuggest = false}), "friendship_search",
         R"(,"124":{"rec":{"241":{"str":"q"},"243":{"tf":0}}})"},
        {encode(FriendshipGetList{"25"}), "friendship_get_list", R"(,"125":{"rec":{"251":{"i64":25}}})"},
        {encode(FriendshipAdd{"9223372036854775807"}), "friendship_add",
         R"(,"122":{"rec":{"221":{"i64":9223372036854775807}}})"},
        {encode(FriendshipRemove{"-9223372036854775808"}), "friendship_remove",
         R"(,"123":{"rec":{"231":{"i64":-9223372036854775808}}})"},
        {encode(AchievementGetAll{}), "achievement_get_all", R"(,"143":{"rec":{"501":{"i32":2}}})"},
        {encode(AchievementClaim{"9007199254740993"}), "achievement_claim",
         R"(,"144":{"rec":{"511":{"i64":9007199254740993}}})"},
        {encode(LotteryStatus{4}), "lottery_status", R"(,"147":{"rec":{"571":{"i32":4}}})"},
    };
    for (const auto& [written, type, payload] : cases) {
        EXPECT_EQ(written, R"({"11":{"str":")" + type + R"("},"12":{"str":"P25"},"13":{"i32":999},"14":{"i64":1})" +
                               payload + "}");
    }
}

TEST(ThriftRequests, NothingTypedCanCutAMessage) {
    for (const char* typed : {"a__ZOV__b", "__ZOV__ZOV__ZOV__", "__Z__ZOV__OV__", "____ZOV____ZOV__"})
        EXPECT_THAT(encode(FriendshipSearch{.query = typed}), Not(HasSubstr("__ZOV__")));
}

} // namespace
