/*
 * Feeds messages in Thrift's JSON form to getTableMessage and compares what comes out as text.
 * envelope wraps a payload as the server does, decode collects the faults reported, read also
 * checks the reply's type, and expect prints chosen fields with line. line and the show overloads
 * call each other to turn nested records into one string, in which "-" for an absent value differs
 * from 0 and from an empty list. The first tests cover the replies' fields, the later ones
 * escapes, number ranges, the envelope's limits and the reports for dropped messages.
 */
#include "Helpers/ThriftHelper.h"
#include "Models/Replies.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace Models::Replies;
using Helpers::ThriftHelper::DecodingFault;

/// Values as a line of text, with "-" for what is absent and brackets around a record or a list.
template <class... Values>
std::string line(const Values&... values);

std::string show(const std::string& text) {
    return text;
}

// Bools come out as 0 or 1 and enums as their numbers, so an expectation needs no enum names.
template <class Value>
requires std::is_arithmetic_v<Value> || std::is_enum_v<Value> std::string show(Value value) {
    return (std::ostringstream() << static_cast<double>(value)).str();
}

std::string show(const Wire::LetterModel& l) {
    return "(" + line(l.id, l.letter_id, l.position_x, l.position_y) + ")";
}

std::string show(const Wire::WordModel& w) {
    return "(" + line(w.data, w.score, w.letters) + ")";
}

// Only the id and the gold are shown, enough to tell the two sample players apart: "(25 90)" and
// "(0 -)".
std::string show(const Wire::PlayerModel& p) {
    return "(" + line(p.id, p.gold) + ")";
}

std::string show(const Wire::AchievementModel& a) {
    return line(a.id, a.type, a.description, a.gold_reward, a.xp_reward, a.status, a.value_limit, a.value_status,
                a.time_limit);
}

// The prize is read without a check, so a lottery shown here has to carry one; its four values
// stand in the middle of the line.
std::string show(const Wire::LotteryModel& l) {
    return line(l.id, l.name, l.remaining_score_until_next_chance, l.end_at, l.prize->id, l.prize->name,
                l.prize->description, l.prize->image_url, l.min_score, l.min_rank, l.current_chance,
                l.location_description);
}

std::string show(const Booster& b) {
    return line(b.id, b.cost, b.name, b.isEnabled, b.endAt);
}

// Thirteen values, which expect puts ahead of a reply's own fields. A reply that leaves out part
// of a game shows dashes at those places, so their positions matter.
std::string show(const GameSnapshot& g) {
    return line(g.id, g.joinedPlayers, g.gameStatus, g.createdAt, g.updatedAt, g.duration, g.gameType, g.rowSize,
                g.columnSize, g.board, g.playersMaxCount, g.playerBoosters, g.jumpCost);
}

// An empty list gives "[]", which keeps it apart from an absent one, shown as "-". The separator
// goes before each element but the first: 9 and 4 give "[9 4]".
template <class Element>
std::string show(const std::vector<Element>& list) {
    std::string text;
    for (const Element& element : list)
        text += (text.empty() ? "" : " ") + show(element);
    return "[" + text + "]";
}

// Stands after the vector overload because a template finds only the overloads declared before it,
// and argument-dependent lookup does not search this namespace for standard types.
template <class Value>
std::string show(const std::optional<Value>& value) {
    return value ? show(*value) : "-";
}

// Defined after the show overloads, as its body has to see all of them; the declaration at the top
// lets them call it. The fold puts a space before each value and substr drops the first: 3 and
// "no" give " 3 no", then "3 no". At least one value is needed, since a fold over + cannot be
// empty.
template <class... Values>
std::string line(const Values&... values) {
    return ((" " + show(values)) + ...).substr(1);
}

class ThriftReplies : public testing::Test {
protected:
    // Field 11 holds the type, 12 the channel and the given field the payload as a record.
    // envelope("error", 17, "") gives {"11":{"str":"error"},"12":{"str":"G7"},"17":{"rec":{}}}.
    // Each value is wrapped in an object whose key is its type's tag, as Thrift's JSON protocol
    // writes it. The payload is pasted in unchecked, which lets the tests break it.
    static std::string envelope(const std::string& type, int field, const std::string& payload) {
        return R"({"11":{"str":")" + type + R"("},"12":{"str":"G7"},")" + std::to_string(field) + R"(":{"rec":{)" +
               payload + "}}}";
    }

    Models::MessageData decode(const std::string& text) {
        faults.clear();
        return Helpers::ThriftHelper::getTableMessage(text, [this](const auto& fault) { faults.push_back(fault); });
    }

    template <class Reply>
    Reply read(const std::string& type, int field, const std::string& payload) {
        const Models::MessageData message = decode(envelope(type, field, payload));
        EXPECT_EQ(line(message.type, message.channelName), type + " G7");
        // Throws and so fails the test if the type led to another kind of record, or to none.
        return std::any_cast<Reply>(message.record);
    }

    /// A row of the table: a payload as the server writes it, and the reply's fields as they should be read.
    template <class Reply, class... Fields>
    void expect(const std::string& type, int field, const std::string& payload, const std::string& expected,
                Fields... fields) {
        const auto reply = read<Reply>(type, field, payload);
        // A reply built on a game shows its whole snapshot first, then the fields named, which may
        // be none. For other replies at least one field is needed, and the cast would not compile,
        // hence if constexpr.
        if constexpr (std::is_base_of_v<GameSnapshot, Reply>)
            EXPECT_EQ(line(static_cast<const GameSnapshot&>(reply), reply.*fields...), expected) << type;
        else
            EXPECT_EQ(line(reply.*fields...), expected) << type;
    }

    const std::string player = R"({"31":{"i64":25},"315":{"i32":90}})";
    // A list is written as its element type, its length and then the elements. The second player
    // has id 0 and no gold, so "(0 -)" shows that a zero is not taken for an absent value.
    const std::string players = R"({"lst":["rec",2,)" + player + R"(,{"31":{"i64":0}}]})";
    const std::string letter = R"({"91":{"i32":8},"92":{"i32":30},"93":{"i32":2},"94":{"i32":3}})";
    const std::string word = R"({"121":{"str":"w"},"122":{"i32":6},"123":{"lst":["rec",1,)" + letter + "]}}";
    std::vector<DecodingFault> faults;
};

std::string rec(const std::string& record) {
    return R"({"rec":)" + record + "}";
}

TEST_F(ThriftReplies, EveryTypeIsReadAsTheServerWritesIt) {
    // One game serves the replies below that carry one. The board is a list of two i32, 9 and 4,
    // inside a record with its 1 row and 2 columns.
    const std::string game = rec(
        R"({"61":{"i64":7},"62":)" + players +
        R"(,"64":{"i32":3},"65":{"i32":100},"66":{"i32":101},"67":{"i32":180},)" +
        R"("68":{"i32":2},"69":{"rec":{"371":{"i32":1},"372":{"i32":2},"373":{"lst":["i32",2,9,4]}}},"610":{"i32":5}})");
    const std::string boost = R"({"391":{"i32":1},"392":{"i32":40},"393":{"str":"b"},"394":{"tf":1},"395":{"i32":99}})";
    const std::string task = R"({"491":{"i64":1},"492":{"i32":2},"493":{"str":"t"},"494":{"i32":4},"495":{"i32":5},)"
                             R"("496":{"i32":6},"497":{"i32":7},"498":{"i32":8},"499":{"i32":9}})";
    const std::string ranking = R"("161":)" + rec(player) + R"(,"162":)" + players + R"(,"163":{"lst":["rec",0]})";

    expect<Error>("error", 17, R"("51":{"i32":3},"52":{"str":"no"})", "3 no", &Error::errorCode, &Error::errorMessage);
    expect<Notification>("notification", 130,
                         R"("301":{"str":"c"},"302":{"i32":2},"303":)" + rec(task) + R"(,"304":{"str":"u"})",
                         "c 2 1 2 t 4 5 6 7 8 9 u", &Notification::content, &Notification::notificationType,
                         &Notification::achievement, &Notification::url);
    expect<Notification>("notification", 130, "", "- - - -", &Notification::content, &Notification::notificationType,
                         &Notification::achievement, &Notification::url);
    expect<PlayerSetInfo>("player_set_info", 112, R"("111":{"rec":{"31":{"i64":25},"32":{"str":"n"},"312":{"i32":4}}})",
                          "25 n 4", &PlayerSetInfo::id, &PlayerSetInfo::name, &PlayerSetInfo::mood);
    using Reward = PlayerClaimInvitationReward;
    expect<Reward>("player_claim_invitation_reward", 140,
                   R"("461":{"i32":5},"462":{"i32":95},"463":{"i64":9223372036854775807})", "5 95 9223372036854775807",
                   &Reward::addedGold, &Reward::gold, &Reward::invitedBy);
    expect<PlayerSetMobileNumber>("player_set_mobile_number", 145, R"("531":{"str":"0912"})", "0912",
                                  &PlayerSetMobileNumber::mobileNumber);
    expect<PlayerVerifyMobileNumber>("player_verify_mobile_number", 146, R"("542":{"tf":1},"543":{"str":"r"})", "1 r",
                                     &PlayerVerifyMobileNumber::verified, &PlayerVerifyMobileNumber::restoreKey);

    expect<GameJoin>("game_join", 110,
                     R"("81":)" + game + R"(,"82":{"lst":["rec",1,)" + boost + R"(]},"83":{"i32":15})",
                     "7 [(25 90) (0 -)] 3 100 101 180 2 1 2 [9 4] 5 [1 40 b 1 99] 15");
    // A game without fields is accepted, unlike a missing one, which drops the message in a later
    // test.
    expect<GameJoin>("game_join", 110, R"("81":{"rec":{}})", "- - - - - - - - - - - - -");
    // The game's record is the same as for game_join, but this reply takes over nothing from the
    // row count on: the last six values stay absent.
    expect<GameStart>("game_start", 127, R"("271":)" + game, "7 [(25 90) (0 -)] 3 100 101 180 2 - - - - - -");
    expect<GameLeave>("game_leave", 128, R"("281":{"i64":-9223372036854775808},"282":)" + game,
                      "7 [(25 90) (0 -)] 3 100 101 180 2 - - - - - - -9223372036854775808", &GameLeave::gameId);
    // Id, update time and type stay absent too in this reply, though the record holds them.
    expect<GameGetInfo>("game_get_info", 121, R"("212":)" + game, "- [(25 90) (0 -)] 3 100 - 180 - - - - - - -");
    expect<GameResult>("game_result", 113,
                       R"("131":)" + game + R"(,"132":{"lst":["rec",1,)" + word + R"(]},"133":{"lst":["rec",0]},)" +
                           R"("134":{"rec":{"33":{"i32":1},"34":{"i32":2},"311":{"i32":3},"315":{"i32":4}}})",
                       "[(25 90) (0 -)] [(w 6 [(8 30 2 3)])] [] 1 2 3 4", &GameResult::players,
                       &GameResult::playerSelectedWords, &GameResult::allSelectedWords, &GameResult::playerXp,
                       &GameResult::playerLevel, &GameResult::playerRank, &GameResult::playerGold);
    expect<GameJump>("game_jump", 115, R"("151":)" + rec(player) + R"(,"153":{"i32":15})", "(25 90) 15",
                     &GameJump::player, &GameJump::consumedGold);
    expect<GameGetHint>("game_get_hint", 120, R"("203":)" + rec(word), "(w 6 [(8 30 2 3)])", &GameGetHint::word);
    expect<GameBoostHint>("game_boost_hint", 134,
                          R"("381":{"i64":7},"382":)" + rec(word) + R"(,"383":)" + rec(player) +
                              R"(,"384":{"i32":20},"386":)" + rec(boost),
                          "7 (w 6 [(8 30 2 3)]) (25 90) 20 40", &GameBoostHint::gameId, &GameBoostHint::word,
                          &GameBoostHint::player, &GameBoostHint::consumedGold, &GameBoostHint::cost);
    expect<GameBoostScore>("game_boost_score", 135,
                           R"("401":{"i64":7},"402":)" + rec(player) + R"(,"403":{"i32":20},"404":)" + rec(boost),
                           "7 (25 90) 20 40", &GameBoostScore::gameId, &GameBoostScore::player,
                           &GameBoostScore::consumedGold, &GameBoostScore::cost);
    expect<GameSpecialHint>("game_special_hint", 148,
                            R"("591":{"i64":7},"592":)" + rec(word) + R"(,"593":)" + rec(player) +
                                R"(,"594":{"i32":9})",
                            "7 (w 6 [(8 30 2 3)]) (25 90) 9", &GameSpecialHint::gameId, &GameSpecialHint::word,
                            &GameSpecialHint::player, &GameSpecialHint::cost);
    expect<DictionaryGetMeaning>("dictionary_get_meaning", 119, R"("191":{"str":"w"},"192":{"str":"m"})", "w m",
                                 &DictionaryGetMeaning::word, &DictionaryGetMeaning::meaning);

    expect<RankingLocal>("ranking_local", 116, ranking, "(25 90) [(25 90) (0 -)] []", &Ranking::player,
                         &Ranking::topPlayers, &Ranking::nearPlayer);
    // The same field 116 and payload as before give a different reply, so the type's name decides
    // and not the field.
    expect<RankingLottery>("ranking_lottery", 116, ranking, "(25 90)", &Ranking::player);
    expect<FriendshipSearch>("friendship_search", 124, R"("242":)" + players, "[(25 90) (0 -)]", &PlayerList::players);
    expect<FriendshipGetList>("friendship_get_list", 125, R"("252":)" + players, "[(25 90) (0 -)]",
                              &PlayerList::players);
    expect<FriendshipSuggestion>("friendship_suggestion", 141, R"("471":)" + players, "[(25 90) (0 -)]",
                                 &PlayerList::players);
    read<FriendshipAdd>("friendship_add", 122, "");
    read<FriendshipRemove>("friendship_remove", 123, "");
    expect<AchievementGetAll>("achievement_get_all", 143, R"("501":{"i32":2},"502":{"lst":["rec",1,)" + task + "]}",
                              "2 [1 2 t 4 5 6 7 8 9]", &AchievementGetAll::achievementType,
                              &AchievementGetAll::achievements);
    expect<AchievementClaim>("achievement_claim", 144, R"("522":)" + rec(task) + R"(,"523":)" + rec(player),
                             "1 2 t 4 5 6 7 8 9 (25 90)", &AchievementClaim::achievement, &AchievementClaim::player);
    expect<LotteryStatus>(
        "lottery_status", 147,
        R"("571":{"i32":3},"572":{"lst":["rec",1,{"551":{"i32":1},"552":{"str":"n"},"554":{"i32":4},)"
        R"("555":{"i32":5},"556":{"rec":{"561":{"i32":6},"562":{"str":"p"},"563":{"str":"d"},)"
        R"("564":{"str":"u"}}},"557":{"i32":7},"558":{"i32":8},"559":{"dbl":2.5},"5510":{"str":"l"}}]})",
        "3 [1 n 4 5 6 p d u 7 8 2.5 l]", &LotteryStatus::id, &LotteryStatus::lotteries);
}

TEST_F(ThriftReplies, TheLoginCarriesTheWholeAccount) {
    // Numbers such as 15 under field 315 repeat the end of the field's number, so two mixed-up
    // fields would show. The zeros under 320 and 42 must come out as 0 and not as absent.
    const auto r = read<PlayerLoad>(
        "player_load", 19,
        R"("41":{"rec":{"31":{"i64":25},"32":{"str":"n"},"33":{"i32":3},"34":{"i32":4},"35":{"i32":5},"36":{"str":"r"},)"
        R"("37":{"i32":7},"311":{"i32":11},"312":{"i32":12},"315":{"i32":15},"319":{"str":"i"},"320":{"i64":0},)"
        R"("321":{"i32":21},"322":{"i32":22},"323":{"i32":23},"324":{"str":"m"},"325":{"tf":1}}},)"
        R"("42":{"tf":0},"43":{"str":"s"},"45":{"i32":45},"46":{"i32":46},"47":{"lst":["i32",2,1,2]})");
    EXPECT_EQ(line(r.id, r.name, r.xp, r.level, r.gem, r.restoreKey, r.lastLoadAt, r.rank, r.mood, r.gold, r.inviteCode,
                   r.invitedBy, r.tutorialIndex, r.tutorialId, r.themeId, r.mobileNumber, r.verified,
                   r.hasGameInvitation, r.socialLink, r.unclaimedAchievements, r.lotteryId, r.lotteryIds),
              "25 n 3 4 5 r 7 11 12 15 i 0 21 22 23 m 1 0 s 45 46 [1 2]");
}

TEST_F(ThriftReplies, AHandedOnPlayerSurvivesUnknownAndMistypedFields) {
    // Field 999 is unknown and skipped. Field 33 is xp but arrives as a string, so xp stays absent
    // while the fields after it are still read.
    const auto reply = read<PlayerGetProfile>(
        "player_get_profile", 118,
        R"("181":{"rec":{"999":{"i8":100},"33":{"str":"x"},"38":{"i32":8},"39":{"i32":2},"310":{"lst":["rec",1,)" +
            word +
            R"(]},"313":{"i32":13},"314":{"tf":1},"316":{"i32":16}}},)"
            R"("182":{"i32":2},"183":{"i32":3},"184":{"str":"l"},"185":{"str":"f"})");
    const auto& p = *reply.player;
    EXPECT_EQ(line(p.xp, p.score, p.color, p.words, p.status, p.is_friend, p.added_gold),
              "- 8 2 [(w 6 [(8 30 2 3)])] 13 1 16");
    const auto& s = reply.achievements;
    EXPECT_EQ(line(s.totalGames, s.totalWords, s.longestWord, s.favoriteWord), "2 3 l f");
}

TEST_F(ThriftReplies, AReceivedWordIsKeyedByCell) {
    // The list holds two letters, but the first has no id to serve as a key, so only cell 8
    // remains.
    const std::string letters = R"("101":{"i64":26},"102":{"lst":["rec",2,{},)" + letter + "]}";
    const auto full =
        read<GameNewWord>("game_new_word", 111, letters + R"(,"103":)" + rec(word) + R"(,"105":{"i32":50})");
    ASSERT_EQ(full.word.cellModelSet.size(), 1U);
    const ReceivedCell& cell = full.word.cellModelSet.at(8);
    EXPECT_EQ(line(full.word.ownerId, cell.id, cell.letterId, cell.indexes.i, cell.indexes.j, full.word.wordScore,
                   full.playerLatestScore),
              "26 8 30 2 3 6 50");

    // An empty word and no field 105 leave both scores absent rather than 0.
    const auto bare = read<GameNewWord>("game_new_word", 111, letters + R"(,"103":{"rec":{}})");
    EXPECT_EQ(line(bare.word.wordScore, bare.playerLatestScore), "- -");
}

TEST_F(ThriftReplies, EveryJsonEscapeIsReadAndBrokenTextIsMended) {
    // Each case pairs the text as written in JSON with the string meant. An escaped backslash is
    // used up as a pair, so the u00C9 after it is plain text. A surrogate pair joins into one
    // character: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. In the last case bytes that form no
    // valid UTF-8 become U+FFFD one by one, three for ED A0 80, and the "!" after a lone D8 is
    // kept.
    const std::pair<std::string, std::string> cases[] = {
        {R"(http:\/\/a)", "http://a"},
        {R"(\\/ \\\/ \\u00C9)", R"(\/ \/ \u00C9)"},
        {R"(\"\b\f\n\r\t)", "\"\b\f\n\r\t"},
        {R"(\u06CC\u06ccF\uD83D\uDE00)", "\u06CC\u06CCF\U0001F600"},
        {"a\xD8!\xED\xA0\x80\xD8", "a\uFFFD!\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [written, meant] : cases)
        EXPECT_EQ(read<Error>("error", 17, R"("52":{"str":")" + written + R"("})").errorMessage, meant);
}

TEST_F(ThriftReplies, ANumberOutsideItsTypeIsMalformedAndNotClamped) {
    const auto code = [](const std::string& number) { return R"("51":{"i32":)" + number + "}"; };
    // Places the number in field 999, which the error's record does not know, ahead of a code of
    // 1. A skipped value is still held to its type's range: i16 takes -32768, but 32768 drops the
    // message.
    const auto unknown = [&](const std::string& tag, const std::string& number) {
        return R"("999":{")" + tag + R"(":)" + number + "}," + code("1");
    };
    // What the error's code and the player's id are read as, or "syntax error" for a dropped message.
    const std::pair<std::string, std::string> cases[] = {
        {code("2147483647"), "2147483647"},
        {code("-2147483648"), "-2147483648"},
        {code("2147483648"), "syntax error"},
        {code("-2147483649"), "syntax error"},
        {code("99999999999999999999"), "syntax error"},
        {code("1.5"), "syntax error"},
        {code("1e3"), "syntax error"},
        {code("+7"), "7"},
        {code("-0"), "0"},
        {code("007"), "7"},
        {code("+-7"), "syntax error"},
        {code("-"), "syntax error"},
        {code(" 7"), "syntax error"},
        {code(R"("7")"), "syntax error"},
        {code("7 "), "syntax error"},
        {code("0x7"), "syntax error"},
        {unknown("i16", "-32768"), "1"},
        {unknown("i16", "32768"), "syntax error"},
        {unknown("i8", "127"), "1"},
        {unknown("i8", "300"), "syntax error"},
        {unknown("tf", "2"), "syntax error"},
        {unknown("tf", "+1"), "1"},
        {unknown("tf", "-1"), "syntax error"},
        {unknown("dbl", "-2.5e300"), "1"},
        {unknown("dbl", R"("NaN")"), "1"},
        {unknown("dbl", "1e999"), "syntax error"},
        {unknown("i64", "-9223372036854775808"), "1"},
        {unknown("i64", "-9223372036854775809"), "syntax error"},
        {R"("051":{"i32":4})", "4"},
        {R"("+51":{"i32":4})", "4"},
        {R"("51":{"i32":4,"i32":5})", "syntax error"},
        {R"("51":{"i32":4)", "?"},
        {R"("51":{"x32":4})", "syntax error"},
        {R"("51":{"i\u0033\u0032":4})", "4"},
    };
    // A struct's first field is read otherwise than those after it.
    for (const auto& [payload, expected] : cases) {
        for (const std::string& placed : {payload, R"("52":{"str":"m"},)" + payload}) {
            const Models::MessageData message = decode(envelope("error", 17, placed));
            const auto* error = message.as<Error>();
            // Dropped means no record and exactly one fault, a syntax error. Anything else without
            // a record gives "?", as with the payload lacking a brace: the envelope's own braces
            // then close one level too few, and the message ends early.
            const bool isDropped = !error && faults.size() == 1 && faults[0].isSyntaxError;
            EXPECT_EQ(isDropped ? "syntax error"
                      : error   ? std::to_string(error->errorCode.value_or(0))
                                : "?",
                      expected)
                << placed;
        }
    }

    // The number needs more than 64 bits. The whole message goes, not just the id, although the
    // name could be read.
    const std::string player = R"("111":{"rec":{"31":{"i64":99999999999999999999},"32":{"str":"n"}}})";
    EXPECT_TRUE(decode(envelope("player_set_info", 112, player)).isEmpty());
}

TEST_F(ThriftReplies, AMessageIsExactlyOneEnvelope) {
    const std::string one = envelope("error", 17, R"("52":{"str":"no"})");
    // Space, tab, carriage return and line feed may surround the envelope; a form feed may not,
    // nor may a letter or a second envelope. The zero byte is added as a character, because the
    // literal "\0" would append nothing.
    const std::pair<std::string, bool> cases[] = {
        {one, true},         {" \t\r\n" + one + "\n ", true},
        {one + one, false},  {one + "}", false},
        {one + "x", false},  {one + " x", false},
        {"x" + one, false},  {"\f" + one, false},
        {one + '\0', false},
    };
    for (const auto& [text, isRead] : cases) {
        const Models::MessageData message = decode(text);
        EXPECT_EQ(message.as<Error>() != nullptr, isRead) << text;
        EXPECT_EQ(faults.size(), isRead ? 0U : 1U) << text;
    }
}

TEST_F(ThriftReplies, AnUnusableMessageIsDroppedAndSaysWhyWithoutItsContent) {
    // Builds a list that names this many elements and holds none.
    const auto claiming = [](const std::string& count) {
        return envelope("friendship_search", 124, R"("242":{"lst":["rec",)" + count + "]}");
    };
    const std::string syntax = "syntax error";
    const std::string tooMuch = "A message claims more than it can hold.";
    const std::string badEscape = "A message holds an escape that the protocol does not define.";
    // The first two types are dropped without a report. The texts with "secret" check that a
    // report does not quote the message. A field number has to fit 16 bits and not be negative, so
    // 32768 and -1 count as claiming too much. Field 18 instead of 17, or a missing gem, leaves a
    // required value out, and the report names it.
    const std::pair<std::string, std::string> cases[] = {
        {envelope("bootstrap", 17, ""), ""},
        {envelope("player_set_tutorial_state", 142, ""), ""},
        {R"({"11";{"str":"error"}})", syntax},
        {"HTTP/1.1 400 \\q", syntax},
        {"", "A message ends before its envelope does."},
        {R"({"11":{"str":"secret)", "A message ends before its envelope does."},
        {R"({"11":{"str":"error"},"12":{"str":"G7"},"13":{"i32":17)", "A message ends before its envelope does."},
        {R"({"11":{"str":"error"},"12":{"str":"G7"},"13":{"i32":)", "A message ends before its envelope does."},
        {R"({"11":{"str":"\q"}})", badEscape},
        {R"({"11":{"str":"\u12G4"}})", badEscape},
        {R"({"11":{"str":"\ud83d"}})", badEscape},
        {claiming("20000000"), tooMuch},
        {claiming("1500000000"), tooMuch},
        {envelope("error", 17, R"("52":{"str":"no"},"32768":{"i32":1})"), tooMuch},
        {envelope("error", 17, R"("52":{"str":"no"},"-1":{"i32":1})"), tooMuch},
        {envelope("error", 18, ""), "data table must be provided for extracting error data."},
        {envelope("player_load", 19, R"("41":{"rec":{"33":{"i32":3},"36":{"str":"secret"}}})"),
         "gem must be provided in player load result data"},
        {envelope("game_jump", 115, ""), "data table must be provided for extracting game jump player data."},
        {envelope("game_join", 110, ""), "game must be provided in game join result data"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(decode(text).isEmpty()) << text;
        std::string said;
        // Joins the reports of all faults, so a second one would fail the comparison too. For a
        // syntax error only its kind is compared, not its wording.
        for (const DecodingFault& fault : faults)
            said += fault.isSyntaxError ? syntax : fault.report;
        EXPECT_EQ(said, expected) << text;
    }
}

} // namespace
