/*
 * Plays words and jumps against the server and compares the looks of the cells, the ranks, the
 * gold and the requests sent. Words and Jump are the same fixture under two names, already on the
 * board with 500 gold; TwoClients is the bare World, so its test logs in and joins by itself. Jump
 * tests begin with askForJump, which plays one linked word and leaves the offer for an unlinked
 * one open. A word count of 1 there means that the jump's word was not sent.
 */
#include "App/Application.h"
#include "Managers/Round/RoundTest.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

using Words = RoundTest;
using Jump = RoundTest;
using TwoClients = World;

TEST_F(TwoClients, SeeEachOthersWordsAndEndWithTheServersScores) {
    server.settings().seats = 2;
    Client other{server};
    client.logIn();
    other.logIn("سارا");
    // With two seats the round needs both players, so the other one asks before joinRound takes
    // the client to the board.
    other.tap("gameRequestButton");
    joinRound(client);

    const auto mine = server.findWord(client, {.length = 4});
    playWord(client, mine.cells);
    const auto theirs = server.findWord(other, {.length = 3, .near = 140});
    playWord(other, theirs.cells);
    EXPECT_THAT(looksOf(client, mine.cells), Each("correct"));
    EXPECT_THAT(looksOf(other, mine.cells), Each(StartsWith("player")));
    EXPECT_THAT(looksOf(client, theirs.cells), Each(StartsWith("player")));
    EXPECT_EQ(textIn(client, "rankWindow"), textIn(other, "rankWindow"));

    // Two seconds more than the 180 of a round, which leaves time for the results to arrive.
    server.advance(182s, 200ms);
    for (const Client* each : {&client, &other}) {
        EXPECT_TRUE(each->find("backButton") && !each->isWaiting());
        EXPECT_THAT(each->visibleTexts(), testing::IsSupersetOf({convertEnglishNumberToPersian(mine.score),
                                                                 convertEnglishNumberToPersian(theirs.score)}));
        EXPECT_EQ(each->app().mainPlayer.gold, each->account().gold);
        EXPECT_EQ(each->app().mainPlayer.xp, each->account().xp);
    }
    EXPECT_EQ(server.count(Type::Game_New_Word), 2);
}

TEST_F(Words, OnlyLinkedWordsWithANewLetterCount) {
    const auto first = play();
    play({.length = 4});
    // The first word again holds nothing but the player's own cells. It is turned down by the
    // client itself: the sound plays, the cells keep their look, and the server still has two
    // words.
    playWord(client, first.cells);
    EXPECT_EQ(client.audio.count("wrongWord"), 1);
    EXPECT_THAT(looksOf(client, first.cells), Each("correct"));
    expectInStep(2);
}

TEST_F(Words, ACellTakenUnderTheSelectionStaysTheOpponents) {
    const auto word = server.findWord(client, {.length = 4});
    tapCells(client, word.cells);
    // Cuts the opponent's next word down to one letter and puts it on the second cell that the
    // player has already tapped.
    server.editNext(Type::Game_New_Word, [&](Thrift::NetworkEvent& event) {
        auto& data = event.gameNewWordData;
        data.word.letters.resize(1);
        data.word.letters[0].id = word.cells[1];
        data.letters = data.word.letters;
    });
    server.layOpponentWord(client, {.near = 140});
    // The push has to arrive between the taps and the confirm key; earlier or later, the cell
    // would not be taken from under a selection.
    client.wait(100ms);
    client.click("checkButton");
    // The word still counts, since its cells were free when tapped, but confirming it must not
    // paint over the opponent's cell.
    EXPECT_THAT(looksOf(client, word.cells),
                testing::ElementsAre("correct", StartsWith("player"), "correct", "correct"));
    expectInStep(1);
}

TEST_F(Words, OddPushesDoNoHarm) {
    const auto pushed = [&](const std::function<void(Thrift::GameNewWordData&)>& edit) {
        // The inner lambda holds edit by reference, so the message must be made before pushed
        // returns.
        server.editNext(Type::Game_New_Word, [&](Thrift::NetworkEvent& event) { edit(event.gameNewWordData); });
        const auto word = server.layOpponentWord(client);
        client.wait(100ms);
        return looksOf(client, word.cells);
    };
    const std::string ranks = textIn(client, "rankWindow");
    // A word from a player who is not in the round is not drawn at all.
    EXPECT_THAT(pushed([](auto& data) { data.player_id = 987654; }), Each("normal"));
    // Without a score the word is still drawn, and the ranks stay as they were before both pushes.
    EXPECT_THAT(pushed([](auto& data) { data.__isset.player_latest_score = false; }), Each(StartsWith("player")));
    EXPECT_EQ(textIn(client, "rankWindow"), ranks);

    // A push in the player's own name must not make the client send a word. The count takes in
    // requests alone, so the opponents' words leave it at 0.
    pushed([&](auto& data) { data.player_id = client.account().id; });
    EXPECT_EQ(server.count(Type::Game_New_Word), 0);
}

TEST_F(Words, ARefusalOfOneIsShownToThePlayer) {
    server.refuseNext(Type::Game_New_Word, "این کلمه پذیرفته نشد.");
    play();
    EXPECT_TRUE(client.shows("این کلمه پذیرفته نشد."));
}

TEST_F(Jump, IsDeclinedOrBoughtOnce) {
    const auto word = askForJump();
    EXPECT_TRUE(client.shows("دوست داری ۴۰ سکه بدی"));
    client.clickText("نه");
    EXPECT_THAT(looksOf(client, word.cells), Each("normal"));

    // Declining gave the cells back, so the same word can be tapped again and brings the offer
    // again.
    playWord(client, word.cells);
    server.doubleNext(Type::Game_Jump);
    client.clickText("بله");
    EXPECT_THAT(looksOf(client, word.cells), Each("correct"));
    // 500 less one price of 40. Had the doubled reply been paid for twice, 420 would be left.
    EXPECT_EQ(client.account().gold, 460);
    expectInStep(2);
}

TEST_F(Jump, NeedsMoreGoldThanItCosts) {
    // Exactly the price is not enough. Just the client's own figure is lowered, while the account
    // keeps its gold, so the refusal comes from the client and no request leaves.
    client.app().mainPlayer.gold = 40;
    askForJump();
    client.clickText("بله");
    EXPECT_TRUE(client.shows("دیگه سکه نداری!"));
    EXPECT_EQ(server.count(Type::Game_Jump), 0);
}

// The confirm key is pressed again without new taps, so the selection has to outlive both the
// other alert and the server's refusal.
TEST_F(Jump, CanBeAskedForAgainAfterAnotherAlertOrARefusal) {
    askForJump();
    server.notify(client, Constants::In_Game_Notification_Type::PersuasiveMessage, "سلام");
    client.wait(600ms);
    client.clickText("باشه");

    client.click("checkButton");
    server.refuseNext(Type::Game_Jump, "حالا نه");
    client.clickText("بله");
    client.clickText("باشه");

    client.click("checkButton");
    client.clickText("بله");
    expectInStep(2);
}

TEST_F(Jump, IsNotBoughtOnceTheRoundIsOver) {
    askForJump();
    server.finishRound(client);
    waitForResult();
    // The offer still stands over the result, and accepting it now must do nothing.
    client.clickText("بله");
    EXPECT_EQ(server.count(Type::Game_Jump), 0);
}

TEST_F(Jump, AReplyAfterTheResultPlaysNoWord) {
    askForJump();
    // The jump is asked for while the round runs, but the reply comes two seconds later, after the
    // result. The three seconds' wait below covers it, and the indicator must be gone by then.
    server.delayNext(Type::Game_Jump, 2s);
    client.clickText("بله");
    server.finishRound(client);
    client.wait(3s);
    EXPECT_EQ(server.count(Type::Game_New_Word), 1);
    EXPECT_FALSE(client.isWaiting());
}

} // namespace
} // namespace Tests
