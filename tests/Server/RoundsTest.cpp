#include "Data/Definitions/NetworkEventTypesData.h"
#include "Support/BareClient.h"

#include <gmock/gmock.h>

#include <ranges>
#include <set>

using Constants::Game_Status;
using Constants::Game_Types;
using Support::BareClient;
using namespace testing;
namespace Type = NetworkEventTypesData;

namespace {

/// A request that names the first round in whichever payload the server will read.
Thrift::NetworkEvent aboutTheRound() {
    Thrift::NetworkEvent request;
    // Takes a copy, sets the id and hands it back, so one lambda serves payloads of different
    // types. The id 1 fits because each test has a fresh server, whose first round gets that
    // number.
    const auto payload = [](auto data) {
        data.__set_game_id(1);
        return data;
    };
    request.__set_gameStartRequestData(payload(request.gameStartRequestData));
    request.__set_gameLeaveData(payload(request.gameLeaveData));
    request.__set_gameJumpRequestData(payload(request.gameJumpRequestData));
    request.__set_gameBoostHintData(payload(request.gameBoostHintData));
    request.__set_gameBoostScoreData(payload(request.gameBoostScoreData));
    request.__set_gameSpecialHintData(payload(request.gameSpecialHintData));
    return request;
}

struct StandInRounds : Test {
    Support::StandIn server;
    BareClient sara{server};
    BareClient omid{server};

    void startRoundOfTwo() {
        // With two seats the round is full when omid joins. The clock then passes the preparation
        // time, so words can be laid on return.
        server.settings().seats = 2;
        sara.join();
        omid.join();
        server.advance(Constants::Game_Preparation_Time, 1s);
    }
};

TEST_F(StandInRounds, OpponentsFillTheSeatsAndPlayLegalWordsUntilTheResult) {
    server.settings() = {};
    const auto joined = sara.join();
    EXPECT_EQ(joined.game.board.letter_ids.size(), 140U);
    server.advance(12s, 100ms);
    EXPECT_EQ(sara.take(Type::Game_Join).back().gameJoinResultData.game.game_status, int(Game_Status::ReadyToStart));
    const Server::Word own = server.findWord(sara.device, {.length = 4});
    sara.lay(own);
    server.advance(180s, 500ms);

    // Maps each cell to the player who first used it.
    std::map<int, Server::PlayerId> owners;
    // Starts with the own word because words are sent to the others only, so sara will not find
    // hers among the events.
    std::map<Server::PlayerId, int> scores{{sara.account().id, own.score}};
    for (const auto& event : sara.take(Type::Game_New_Word)) {
        const auto& word = event.gameNewWordData;
        Server::Path cells;
        for (const auto& letter : word.letters) {
            cells.push_back(letter.id);
            // emplace leaves an existing entry alone and returns it, so a cell that another player
            // had already taken shows up as a different owner.
            EXPECT_EQ(owners.emplace(letter.id, word.player_id).first->second, word.player_id);
        }
        EXPECT_EQ(server.round(sara.device).board.wordAt(cells).value().text, word.word.data);
        // Adds the word and compares in one step. After words of 10 and 15 from one opponent, the
        // second event must report 25.
        EXPECT_EQ(scores[word.player_id] += word.word.score, word.player_latest_score);
    }
    const auto result = sara.take(Type::Game_Result).at(0).gameResultData;
    // Four entries mean that each of the three opponents has laid at least one word.
    ASSERT_EQ(scores.size(), 4U);
    for (const auto& player : result.game.players)
        EXPECT_EQ(player.score, scores[player.id]);
    EXPECT_EQ(result.player.gold, 500 + result.game.players[0].added_gold);
    EXPECT_GT(result.player.level, 1);
    EXPECT_THAT(sara.take(Type::Game_Special_Hint), SizeIs(3));
    EXPECT_EQ(sara.account().tasks[0].value, 1);
    server.advance(4s);
    EXPECT_THAT(sara.take(Type::Notification), Not(IsEmpty()));
}

TEST_F(StandInRounds, WordsGoToTheOthersOnlyAndWaitForAPlayerWhoReconnects) {
    startRoundOfTwo();
    // Cut before the word is laid, so it cannot reach omid directly and has to be kept for him.
    server.cut(omid.device);
    const Server::Word word = server.findWord(sara.device);
    EXPECT_EQ(sara.lay(word).type, "");
    omid.logIn();
    omid.subscribeRound();
    const auto missed = omid.take(Type::Game_New_Word);
    ASSERT_THAT(missed, SizeIs(1));
    EXPECT_EQ(missed[0].gameNewWordData.player_latest_score, word.score);

    // Laying a word whose cells another player has just taken is still accepted, and it scores in
    // full.
    EXPECT_EQ(omid.lay(word).type, "") << "he took the same cells in the same moment";
    EXPECT_EQ(server.seat(omid.device).score, word.score);
    // A path that makes no legal word gets an error, in contrast to the silence after an accepted
    // one.
    EXPECT_EQ(omid.lay({.cells = {1, 3, 5}}).type, Type::Error);
}

TEST_F(StandInRounds, ReenteringGivesTheRoundAsItStandsAndRepeatsNothing) {
    startRoundOfTwo();
    // Bought before the line is cut, so that the boost can be checked on return.
    omid.ask(Type::Game_Boost_Score, aboutTheRound());
    server.cut(omid.device);
    sara.lay(server.findWord(sara.device));
    omid.logIn();
    // Joining again leads back to the running round. Its reply already lists sara's word, so the
    // word must not come a second time as an event.
    const auto joined = omid.join();
    EXPECT_EQ(joined.game.game_status, int(Game_Status::InGame));
    EXPECT_THAT(joined.game.players[0].words, SizeIs(1));
    EXPECT_TRUE(joined.boosts[0].is_enabled);
    EXPECT_THAT(omid.take(Type::Game_New_Word), IsEmpty());
}

TEST_F(StandInRounds, AWordCountsUntilTheResultAndIsIgnoredAfterIt) {
    startRoundOfTwo();
    // Half a second past the 180 seconds of play, but before the result is sent.
    server.advance(180'500ms, 10s);
    const Server::Word word = server.findWord(sara.device);
    sara.lay(word);
    server.advance(1s, 1s);
    // Too late, yet not an error: the word is dropped in silence, and the unchanged score below is
    // the proof.
    EXPECT_EQ(sara.lay(server.findWord(sara.device)).type, "");
    EXPECT_EQ(omid.take(Type::Game_Result).at(0).gameResultData.game.players[0].score, word.score);
    EXPECT_EQ(server.seat(sara.device).score, word.score);
}

TEST_F(StandInRounds, PurchasesAreChargedOnceAndTheBoostDoublesFoundWordsOnly) {
    startRoundOfTwo();
    // Exactly enough for one purchase of each kind, so anything charged twice would keep a later
    // one from succeeding.
    sara.account().gold = 50 + 25 + Server::specialHintCost + Server::jumpCost;
    // The 60 is not what was paid: the gold comes out at 0 at the end only if boost and hint
    // together took 75.
    EXPECT_EQ(sara.ask(Type::Game_Boost_Score, aboutTheRound()).gameBoostScoreData.boost.cost, 60);
    const Server::Word found = server.findWord(sara.device);
    sara.lay(found);

    const auto hint = sara.ask(Type::Game_Boost_Get_Hint, aboutTheRound()).gameBoostHintData.word;
    // Only the cells are filled in; the server works out the word and its score from them.
    Server::Word hinted;
    for (const auto& letter : hint.letters)
        hinted.cells.push_back(letter.id);
    sara.lay(hinted);
    // The hint counts once in spite of the boost. With 10 for the found word and 8 for the hint
    // the score is 28, not 36.
    EXPECT_EQ(server.seat(sara.device).score, 2 * found.score + hint.score);

    server.offerSpecialHint(sara.device);
    EXPECT_EQ(sara.ask(Type::Game_Special_Hint, aboutTheRound()).gameSpecialHintData.player.gold, Server::jumpCost);
    // The offer is used up, so asking again fails and takes no gold.
    EXPECT_EQ(sara.ask(Type::Game_Special_Hint, aboutTheRound()).type, Type::Error);
    EXPECT_EQ(sara.ask(Type::Game_Jump, aboutTheRound()).type, Type::Game_Jump);
    EXPECT_EQ(sara.ask(Type::Game_Jump, aboutTheRound()).type, Type::Error);
    EXPECT_EQ(sara.account().gold, 0);
}

TEST_F(StandInRounds, AWordThatWasOfferedButNotBoughtIsDoubledLikeAnyOther) {
    startRoundOfTwo();
    sara.ask(Type::Game_Boost_Score, aboutTheRound());
    // The same word as a special hint would give, but without the purchase, so the boost applies
    // to it in full.
    const Server::Word offered = server.offerSpecialHint(sara.device);
    sara.lay(offered);
    EXPECT_EQ(server.seat(sara.device).score, 2 * offered.score);
}

TEST_F(StandInRounds, AHintBoughtBeforeTheLastOneIsLaidIsAnotherWord) {
    startRoundOfTwo();
    const auto buyHint = [&] { return sara.ask(Type::Game_Boost_Get_Hint, aboutTheRound()).gameBoostHintData.word; };
    const Thrift::WordModel first = buyHint();
    // The first hint is still unused at this point, and selling the same word again would cost
    // gold for nothing.
    EXPECT_NE(buyHint().letters, first.letters);
}

TEST(StandInOpponents, NeverBearTheNameOfAnotherPlayerInTheRound) {
    // The seed varies which opponents turn up. Over 24 seeds sara takes each of the eight names
    // three times.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        Server::Settings settings = Support::StandIn::Quiet;
        settings.seed = seed;
        Support::StandIn server(settings);
        BareClient sara{server};
        BareClient omid{server};
        sara.account().name = server.opponent(static_cast<int>(seed % 8)).name;
        sara.join();
        // Long enough for an opponent to have sat down; the assertion below confirms that the last
        // seat is his.
        server.advance(3100ms);
        // Refers to an element of the round's list of seats, so it must not be used once omid has
        // joined and the list may have changed.
        const Server::Seat& first = server.round(sara.device).seats.back();
        ASSERT_TRUE(server.world().account(first.player).isScripted);
        // He comes in when an opponent of his name has already sat down.
        omid.account().name = server.world().account(first.player).name;
        omid.join();
        server.advance(5s);

        for (const Server::Round& round : server.world().rounds | std::views::values) {
            std::set<std::string> names;
            // insert() reports false in its second member when the name is already in the set.
            for (const Server::Seat& seat : round.seats)
                EXPECT_TRUE(names.insert(server.world().account(seat.player).name).second) << "seed " << seed;
            EXPECT_THAT(round.seats, SizeIs(4));
        }
    }
}

TEST(StandInOpponents, GiveUpTheSeatToAPlayerWhoTakesTheirNameWhileWaiting) {
    Support::StandIn server;
    BareClient sara{server};
    sara.join();
    server.advance(3100ms);
    // Copied rather than referenced, because the seat itself is about to disappear.
    const Server::PlayerId opponent = server.round(sara.device).seats.back().player;
    ASSERT_TRUE(server.world().account(opponent).isScripted);

    Thrift::NetworkEvent rename;
    rename.__isset.playerSetInfoData = rename.playerSetInfoData.__isset.player = true;
    rename.playerSetInfoData.player.__set_name(server.world().account(opponent).name);
    sara.ask(Type::Player_Set_Info, rename);
    // The opponent leaves as soon as the name is taken. Five seconds later the free seat has been
    // filled again.
    EXPECT_FALSE(server.round(sara.device).seatOf(opponent));
    server.advance(5s);
    EXPECT_THAT(server.round(sara.device).seats, SizeIs(4));
}

TEST_F(StandInRounds, FriendsAreInvitedMayLeaveAndStartWhenTheyLike) {
    server.befriend(sara.account(), omid.account());
    sara.join(Game_Types::WithFriends);
    EXPECT_THAT(omid.take(Type::Notification), SizeIs(1));
    EXPECT_TRUE(omid.logIn().game_invitation);
    // A player alone cannot start the round.
    EXPECT_EQ(sara.ask(Type::Game_Start, aboutTheRound()).type, Type::Error);

    // The invitation leads into sara's round; a new one would have another id.
    EXPECT_EQ(omid.join(Game_Types::WithFriends).game.id, 1);
    omid.ask(Type::Game_Leave, aboutTheRound());
    EXPECT_THAT(sara.take(Type::Game_Leave).at(0).gameLeaveData.game.players, SizeIs(1));
    // Leaving withdraws the invitation from the login, but the round can still be joined.
    EXPECT_FALSE(omid.logIn().game_invitation);

    EXPECT_EQ(omid.join(Game_Types::WithFriends).game.id, 1) << "he may think better of it";
    // A minute of waiting must neither start the round nor bring in opponents, so there are still
    // two players at the start.
    server.advance(60s, 1s);
    EXPECT_THAT(omid.ask(Type::Game_Start, aboutTheRound()).gameStartResultData.game.players, SizeIs(2));
    EXPECT_THAT(sara.take(Type::Game_Start), SizeIs(1));
}

} // namespace
