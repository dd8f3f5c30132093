/*
 * Buys score boosts and hints in a running round against the simulated server, over a line that
 * tests can slow, cut or silence. Each test compares the client's account, keys and board with
 * what the server counted, mostly through expectInStep. An account starts with 500 coins, or 30 in
 * FewCoins; at first a boost costs 50, a hint 25 and a special hint 30. A key is dead while its
 * purchase is open, and most cases ask when it comes back and whether anything is paid or scored
 * twice.
 */
#include "Components/UIComponents/ButtonComponent.h"
#include "Data/Definitions/RoundEventData.h"
#include "Managers/Round/RoundTest.h"
#include "server/Board.h"

#include <algorithm>
#include <stdexcept>

namespace Tests {
namespace {

using Boosters = RoundTest;
using Hints = RoundTest;
using testing::Contains;

// 30 coins pay for one hint or one special hint, but not for a score boost.
struct FewCoins : RoundTest {
    FewCoins() : RoundTest(30) {}
};

/// A word that the player may lay now, whose free cells all belong to the hinted word, which it is not. It keeps
/// off the first row, where the special hint's bubble stands.
Server::Path linkedWordThrough(const Server::Round& round, Server::PlayerId player, const Server::Path& hinted) {
    const auto isFree = [&](int cell) { return round.owners[cell] == 0; };
    const auto isOwn = [&](int cell) { return round.owners[cell] == player; };
    const auto isHinted = [&](int cell) { return std::ranges::count(hinted, cell) > 0; };
    // Free cells outside the hinted word are barred, so each free cell of the result is one that
    // the hint will take as well.
    const Server::Board::Search search{
        .maximumLength = 5,
        .mayUse =
            [&](int cell) { return round.board.rowOf(cell) > 1 && (isOwn(cell) || (isFree(cell) && isHinted(cell))); },
        .accepts =
            [&](const Server::Path& path) {
                // An own cell links the word, so that it needs no jump, and a free one makes it
                // count.
                return path != hinted && std::ranges::any_of(path, isOwn) && std::ranges::any_of(path, isFree);
            },
    };
    for (int first = 1; first <= round.board.cellCount(); ++first) {
        if (const auto word = round.board.findFrom(first, search))
            return word->cells;
    }
    throw std::runtime_error("No word of the player's runs through the hint.");
}

TEST_F(Boosters, TheScoreBoostIsPaidOnceAndDoublesForTwentySeconds) {
    // Keeps the first purchase under way for a while, so that the second press falls close behind
    // it.
    server.line(client).latency = 200ms;
    client.tap("boostScore");
    client.wait(250ms);
    client.click("boostScore");
    EXPECT_EQ(client.account().gold, 450);
    // The price shown is already that of the next boost, 60 after the first one's 50.
    EXPECT_THAT(textIn(client, "booster1"), HasSubstr("۶۰"));

    const auto doubled = play();
    // Lets the twenty seconds run out, so that the second word counts once.
    client.wait(20s);
    const auto plain = play();
    EXPECT_EQ(server.seat(client).score, 2 * doubled.score + plain.score);
    expectInStep(2);
}

TEST_F(Boosters, TheScoreKeyStaysDeadForTheWholeBoostAndComesBackWithItsEnd) {
    const auto& key = client.get<Components::UIComponents::ButtonComponent>("boostScore");
    client.click("boostScore");
    ASSERT_EQ(client.account().gold, 450);
    // Presses the key at each second from 1 to 19; with the twentieth it is back, and the server
    // has seen a single purchase.
    for (int second = 1; second < 20; ++second) {
        client.wait(1s);
        ASSERT_FALSE(key.isEnabled()) << second << " s into the boost";
        client.tap("boostScore");
    }
    client.wait(1s);
    EXPECT_TRUE(key.isEnabled());
    EXPECT_EQ(key.alpha(), 1);
    EXPECT_EQ(server.count(Type::Game_Boost_Score), 1);
}

TEST_F(Boosters, AScoreBoostEndsWithItsRound) {
    client.click("boostScore");
    server.finishRound(client);
    waitForResult();
    client.click("backButton");
    joinRound(client);
    // Scored singly by the server, so a boost carried over from the last round would put the
    // client out of step.
    play();
    expectInStep(1);
}

TEST_F(Boosters, AKeyWorksAgainAfterARefusalOrARequestThatIsNeverWritten) {
    for (const auto& [key, type] :
         {std::pair{"boostScore", Type::Game_Boost_Score}, std::pair{"boostHint", Type::Game_Boost_Get_Hint}}) {
        server.refuseNext(type, "حالا نه");
        client.click(key);
        EXPECT_TRUE(client.shows("حالا نه"));
        client.clickText("باشه");
        client.click(key);
        // The refused request and the one after it: the key worked at once after the alert was
        // closed.
        EXPECT_EQ(server.count(type), 2) << key;
    }

    // The connection stays open, and nothing else would tell that this one can have no answer.
    client.network.connections.back()->failsSends = true;
    client.tap("boostHint");
    client.network.connections.back()->failsSends = false;
    client.wait(500ms);
    EXPECT_TRUE(client.get<Components::UIComponents::ButtonComponent>("boostHint").isEnabled());
    client.click("boostHint");
    // Two from the loop and this one. The request that was never written did not reach the server.
    EXPECT_EQ(server.count(Type::Game_Boost_Get_Hint), 3);
}

TEST_F(Boosters, APurchaseWithoutAnAnswerGivesItsKeyBackInTheNextRound) {
    server.dropNext(Type::Game_Boost_Score);
    client.click("boostScore");
    server.finishRound(client);
    waitForResult();
    client.click("backButton");
    joinRound(client);
    // Nothing waits for it any more, which would renew a quiet line.
    const int logins = server.count(Type::Player_Load);
    // Longer than an unanswered request would be waited for, so a wait left over from the old
    // round would show as another login.
    client.wait(40s);
    EXPECT_EQ(server.count(Type::Player_Load), logins);
    client.click("boostScore");
    EXPECT_EQ(server.count(Type::Game_Boost_Score), 2);
}

TEST_F(Boosters, APurchaseThatWaitsForTheConnectionIsNotMadeTwice) {
    server.setDown(true);
    // A purchase waits behind the login of a new connection. Answering that late keeps it waiting
    // long enough for the second click.
    server.delayNext(Type::Player_Load, 8s);
    client.click("boostScore");
    client.wait(5s);
    server.setDown(false); // The third attempt gets through, and the login is answered late.
    client.wait(6s);
    client.click("boostScore"); // The first is still to go out.
    client.wait(10s);
    EXPECT_EQ(server.count(Type::Game_Boost_Score), 1);
}

TEST_F(Hints, ABoughtWordIsScoredAndSentOnceAndNeverDoubled) {
    client.click("boostScore");
    // The answer arrives twice, but its word may be laid and scored only once, and at its plain
    // value despite the boost.
    server.doubleNext(Type::Game_Boost_Get_Hint);
    client.click("boostHint");
    client.wait(2s);
    expectInStep(1);
    EXPECT_THAT(looksOf(client, server.seat(client).words.at(0).cells), Each("correct"));
    EXPECT_THAT(textIn(client, "booster2"), HasSubstr("۳۵"));
}

TEST_F(Hints, AnEarlierPurchaseDoesNotEndTheWaitOfALaterOne) {
    const auto& key = client.get<Components::UIComponents::ButtonComponent>("boostHint");
    client.click("boostHint");
    client.wait(5s);
    // Takes longer than the six seconds waited below, so that anything still running from the
    // first purchase would have time to free the key too early.
    server.delayNext(Type::Game_Boost_Get_Hint, 8s);
    client.click("boostHint");
    client.wait(6s); // Ten seconds after the first answer, and the second is still to come.
    EXPECT_FALSE(key.isEnabled());
    client.tap("boostHint");
    client.wait(3s);
    EXPECT_TRUE(key.isEnabled());
    EXPECT_EQ(server.count(Type::Game_Boost_Get_Hint), 2);
    expectInStep(2);
}

TEST_F(Hints, TheGoldOfAnAnswerLostWithTheConnectionComesWithTheLoginAfterIt) {
    server.line(client).latency = 200ms;
    client.tap("boostHint");
    // Waits until the server has the request and has charged for it; the cut then loses only the
    // answer.
    ASSERT_TRUE(server.advanceUntil([this] { return server.count(Type::Game_Boost_Get_Hint) == 1; }));
    server.cut(client); // The answer is on the line.
    server.line(client) = {};
    client.wait(3s);
    ASSERT_EQ(server.count(Type::Player_Load), 2);
    // 500 - 25: the login brings the account up to date. The lost hint's word is not laid, so the
    // later purchase leaves one word on the board.
    EXPECT_EQ(client.account().gold, 475);
    EXPECT_EQ(textIn(client, "gold"), convertEnglishNumberToPersian(475));

    // Nothing more comes of the lost one, and the key works again.
    client.click("boostHint");
    client.wait(2s);
    EXPECT_EQ(server.count(Type::Game_Boost_Get_Hint), 2);
    expectInStep(1);
}

TEST_F(Hints, TwoAtOnceBothPlayAndSweepAnUnlinkedWordAway) {
    play();
    const auto unlinked = server.findWord(client, {.needsJump = true, .near = 140});
    // Selected but not submitted. It needs a jump, so the hints clear it away instead of scoring
    // it.
    tapCells(client, unlinked.cells);
    const auto special = server.offerSpecialHint(client);
    client.wait(100ms);
    client.tap("boostHint");
    client.tap("specialHint");
    client.wait(3s);

    EXPECT_THAT(looksOf(client, special.cells), Each("correct"));
    EXPECT_THAT(looksOf(client, unlinked.cells), Each("normal"));
    EXPECT_EQ(client.account().gold, 500 - 25 - 30);
    // The opening word and the two hinted ones.
    expectInStep(3);
}

TEST_F(Hints, APendingWordStillCountsWhenAHintTakesItsFreeCell) {
    play();
    // The hint boost goes first and the special hint second, on the same board.
    for (const bool isSpecial : {false, true}) {
        Server::Path hinted;
        if (isSpecial) {
            hinted = server.offerSpecialHint(client).cells;
            client.waitForText("سکه بهت کمک کنم");
        } else {
            // Held back, so that the word is still pending when the hint comes.
            server.delayNext(Type::Game_Boost_Get_Hint, 3s);
            client.click("boostHint");
            // The server has chosen the word already, while the client will not hear of it for
            // three seconds.
            hinted = *server.seat(client).givenWords.begin();
        }
        // Selected before the hint plays, so the hint takes a free cell that this word was
        // counting on.
        const Server::Path pending = linkedWordThrough(server.round(client), server.seat(client).player, hinted);
        tapCells(client, pending);
        if (isSpecial)
            client.click("specialHint");
        client.wait(5s);

        std::vector<Server::Path> laid;
        std::ranges::transform(server.seat(client).words, std::back_inserter(laid), &Server::Word::cells);
        EXPECT_THAT(laid, Contains(pending)) << (isSpecial ? "special hint" : "hint boost");
    }
    EXPECT_EQ(client.account().gold, 500 - 25 - 30);
    // The opening word, and in each of the two passes the hinted and the pending one.
    expectInStep(5);
}

TEST_F(Hints, AnOfferGoesWhenItsWordIsFoundOrTheRoundEnds) {
    const auto word = server.offerSpecialHint(client);
    client.waitForText("سکه بهت کمک کنم");
    // Laying the offered word by hand makes the offer pointless, so its button has to go without a
    // purchase.
    playWord(client, word.cells);
    EXPECT_FALSE(client.find("specialHint"));

    server.offerSpecialHint(client);
    client.waitForText("سکه بهت کمک کنم");
    server.finishRound(client);
    waitForResult();
    EXPECT_FALSE(client.find("specialHint"));
}

TEST_F(FewCoins, NothingIsSoldThatCannotBePaid) {
    client.click("boostScore");
    EXPECT_TRUE(client.shows("سکه کافی نداری!"));
    client.click("firstButton");

    server.offerSpecialHint(client);
    // Costs 25 of the 30 coins. The special hint, affordable when it was offered, is now refused
    // with 5 left.
    client.click("boostHint");
    client.click("specialHint");
    EXPECT_TRUE(client.shows("سکه کافی نداری!"));
    client.click("firstButton");

    server.offerSpecialHint(client);
    // With 5 coins the offer is not shown at all.
    client.wait(1s);
    EXPECT_FALSE(client.find("specialHint"));
    expectInStep(1);
}

TEST_F(FewCoins, TheHintKeyShakesUntilItIsTooDearAndThenAFreeHintComes) {
    int shakes = 0;
    int hints = 0;
    Engine::Scope watch{client.runtime()};
    watch.on<EventData::Shake_Hint_Button>([&] { ++shakes; });
    // Counts only hints that come without a middle cell.
    watch.listen([&](const EventData::Hint_New_Word& hint) { hints += !hint.middleCellId; });
    client.wait(6s);
    // Three shakes within six idle seconds, while the 30 coins still pay for a hint.
    EXPECT_EQ(shakes, 3);
    EXPECT_EQ(hints, 0);

    // Leaves 5 coins, too few for another hint, so the shaking stops for good at 3 and the server
    // is asked for one free hint.
    client.click("boostHint");
    client.wait(2s);
    tapCells(client, server.seat(client).words.at(0).cells);
    client.wait(12s);
    EXPECT_EQ(shakes, 3);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(server.count(Type::Game_Get_Hint), 1);
}

} // namespace
} // namespace Tests
