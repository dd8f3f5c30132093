#include "Components/UIComponents/ButtonComponent.h"
#include "Engine/Desktop/FramePacing.h"
#include "Managers/Round/RoundTest.h"
#include "server/World.h"

namespace Tests {
namespace {

struct Interruptions : RoundTest {
    explicit Interruptions(int gold = 500) : RoundTest(gold) {}

    void stayAway(Engine::Duration time) {
        client.suspend();
        server.advance(time, 500ms);
        client.resume();
        client.wait(500ms);
    }
    /// The server need not keep for later what a client was not there to hear.
    void missWhatWasSent() { server.world().relay.forgetHeld(client.account().id); }
    void logInAgain() {
        client.waitForText("اتصال خود به اینترنت");
        server.setDown(false);
        client.click("firstButton");
        client.waitFor<Scenes::MainMenuScene>();
    }
    /// One frame as the window runs them: after a sleep until the next moment that is due, if nothing moves.
    Engine::Duration sleepAndFrame() {
        const Engine::Duration sleep =
            Engine::timeToSleep(client.runtime().timeline(), false).value_or(Engine::Device::frameTime);
        server.frame(sleep);
        return sleep;
    }
};

/// A player who cannot pay for a hint: the hint key does not shake, and the window sleeps from tick to tick.
struct UntouchedRound : Interruptions {
    UntouchedRound() : Interruptions(0) {}
};

TEST_F(Interruptions, TheClockCatchesUpWithTheTimeAway) {
    stayAway(100s);
    EXPECT_THAT(textIn(client, "clock"), testing::AnyOf("۰۱:۲۰", "۰۱:۱۹"));

    // The check has been answered, so this refusal is not taken for its failure.
    server.refuseNext(Type::Game_New_Word, "این کلمه نه");
    play();
    client.clickText("باشه");
    EXPECT_TRUE(client.isOn<Scenes::GameScene>());
}

TEST_F(Interruptions, ARoundThatRanOutMeanwhileSaysSoAndShowsItsResult) {
    server.delayNext(Type::Game_Result, 10s);
    stayAway(185s);
    EXPECT_TRUE(client.shows("زمان این دست از بازی به پایان رسیده است"));
    EXPECT_EQ(textIn(client, "clock"), "۰۰:۰۰");
    client.clickText("باشه");
    waitForResult();
}

TEST_F(Interruptions, AnAbandonedRoundLeavesNothingInTheNext) {
    client.click("boostScore");
    server.refuseNext(Type::Game_Get_Info, "");
    stayAway(5s);
    client.clickText("باشه");
    ASSERT_TRUE(client.isOn<Scenes::MainMenuScene>());

    server.delayNext(Type::Game_Result, 15s);
    server.finishRound(client);
    joinRound(client);
    client.wait(10s);
    play();
    expectInStep(1);
}

/// The dead end's alert stands over the round, whose check has gone unanswered or whose message could not be read.
struct DeadEnd : Interruptions, testing::WithParamInterface<bool> {};

TEST_P(DeadEnd, TakesThePlayerToAMainMenuThatNoRoundKeepsConnected) {
    if (GetParam()) {
        server.refuseNext(Type::Game_Get_Info, "");
        stayAway(1s);
    } else {
        server.pushBytes(client, "<html>__ZOV__");
        client.wait(500ms);
    }
    const int checks = server.count(Type::Game_Get_Info);
    client.clickText("باشه");
    ASSERT_TRUE(client.isOn<Scenes::MainMenuScene>());
    client.wait(2s);

    // On the main menu a loss waits for a request to find it, and the round asks nothing.
    const int attempts = client.network.attempts;
    server.cut(client);
    client.wait(5s);
    EXPECT_EQ(client.network.attempts, attempts);
    EXPECT_EQ(server.count(Type::Game_Get_Info), checks);
}

INSTANTIATE_TEST_SUITE_P(Interruptions, DeadEnd, testing::Bool(),
                         [](const auto& info) { return info.param ? "ARefusedCheck" : "ABrokenMessage"; });

TEST_F(Interruptions, ALostConnectionLosesAndDoublesNoWord) {
    play();
    server.cut(client);
    const auto theirs = server.layOpponentWord(client, {.near = 140});
    play();
    client.wait(2s);
    play();
    EXPECT_THAT(looksOf(client, theirs.cells), Each(StartsWith("player")));
    expectInStep(3);

    server.finishRound(client);
    waitForResult();
}

TEST_F(UntouchedRound, ActsOnALossInTheFrameThatItsNewsWakes) {
    client.wait(2s);
    ASSERT_TRUE(Engine::timeToSleep(client.runtime().timeline(), false)) << "Nothing may keep the frames coming";
    sleepAndFrame();

    // The line is cut 50 ms after the clock's tick, and its close wakes a frame at once.
    server.cut(client);
    server.frame(50ms);
    const int attempts = client.network.attempts;
    Engine::Duration sinceCut{};
    while (client.network.attempts == attempts && sinceCut < 5s)
        sinceCut += sleepAndFrame();
    EXPECT_LE(sinceCut, 1s + Engine::Device::frameTime);
}

TEST_F(Interruptions, APlayerWhoOnlyWatchesGetsTheWordsThatWereMissed) {
    server.cut(client);
    const auto missed = server.layOpponentWord(client, {.near = 140});
    missWhatWasSent();
    client.wait(2s);
    EXPECT_THAT(looksOf(client, missed.cells), Each(StartsWith("player")));
    EXPECT_THAT(textIn(client, "rankWindow"), HasSubstr(" " + convertEnglishNumberToPersian(missed.score) + " "));
    EXPECT_EQ(client.overlayName(), "");
}

TEST_F(Interruptions, AWordThatDiedOnTheLineIsSentAgainAndNoOther) {
    for (const int wordCount : {1, 3}) { // The server has none of the player's words, and then some.
        server.line(client).bytesPerFrame = 0;
        play();
        server.cut(client);
        server.line(client) = {};
        client.wait(2s);
        expectInStep(wordCount);

        play();
        server.cut(client);
        client.wait(2s);
        expectInStep(wordCount + 1);
    }
}

TEST_F(Interruptions, AQuestionAskedBeforeAHeldWordWasWrittenDoesNotMakeItGoAgain) {
    server.setDown(true);
    stayAway(1s); // The check that this brings waits for the connection, and so does the word behind it.
    play();
    server.setDown(false);
    // The login is answered, and the connection dies before what waited for it is written.
    ASSERT_TRUE(server.advanceUntil([this] { return server.count(Type::Player_Load) == 2; }));
    server.cut(client);
    client.wait(3s);
    expectInStep(1);
    EXPECT_EQ(server.count(Type::Player_Load), 3);
}

TEST_F(Interruptions, AConnectionLostWhileTheResultIsAwaitedStillBringsIt) {
    server.advance(179s, 500ms);
    client.waitUntil([this] { return client.isWaiting(); }, "the clock's end");
    server.cut(client);
    waitForResult();
    EXPECT_EQ(client.overlayName(), "");
}

TEST_F(Interruptions, AResultThatASilentLineSwallowedIsMadeFromTheServersRecord) {
    const auto word = play();
    server.line(client).bytesPerFrame = 0;
    server.advance(190s, 500ms);
    ASSERT_TRUE(client.isWaiting());
    server.cut(client);
    server.line(client) = {};
    waitForResult();
    EXPECT_FALSE(client.isWaiting());
    EXPECT_THAT(textIn(client, "rankTable"), HasSubstr(convertEnglishNumberToPersian(word.score) + " نیما"));
}

/// A request whose answer the server never sends: the player waits for a jump behind the indicator, and not for a
/// purchase. Meanwhile an opponent lays a word every five seconds, or nothing at all arrives.
struct Unanswered {
    std::string_view name;
    bool isJump;
    bool wordsArrive;
    Engine::Duration waited;
    bool isAlerted; ///< Otherwise the round goes on.
    bool isRenewed; ///< The player has been logged in again, on a new connection.
    bool isKeyBack; ///< A second press buys again.
};

struct UnansweredRequest : Interruptions, testing::WithParamInterface<Unanswered> {};

TEST_P(UnansweredRequest, EndsTheRoundOnlyIfThePlayerWaitsForIt) {
    const Unanswered& when = GetParam();
    const auto& key = client.get<Components::UIComponents::ButtonComponent>("boostScore");
    if (when.isJump) {
        askForJump();
        server.dropNext(Type::Game_Jump);
        client.clickText("بله");
    } else {
        server.dropNext(Type::Game_Boost_Score);
        client.click("boostScore");
    }
    const std::pair face{key.isEnabled(), key.alpha()};
    for (Engine::Duration waited{}; waited < when.waited; waited += 5s) {
        if (when.wordsArrive)
            server.layOpponentWord(client, {.near = 140});
        client.wait(std::min<Engine::Duration>(5s, when.waited - waited));
    }

    EXPECT_EQ(client.shows("اتصال خود به اینترنت"), when.isAlerted);
    EXPECT_EQ(server.count(Type::Player_Load), when.isRenewed ? 2 : 1);
    if (when.isAlerted)
        return;
    EXPECT_TRUE(client.isOn<Scenes::GameScene>());
    EXPECT_EQ(client.overlayName(), "");
    if (when.isKeyBack) {
        // The login on the new connection tells what the lost answer would have.
        EXPECT_EQ(textIn(client, "gold"), convertEnglishNumberToPersian(client.account().gold));
    } else {
        EXPECT_EQ((std::pair{key.isEnabled(), key.alpha()}), face);
    }
    client.click("boostScore");
    EXPECT_EQ(server.count(Type::Game_Boost_Score), when.isKeyBack ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, UnansweredRequest,
    testing::Values(Unanswered{.name = "PurchaseOnALineThatCarriesWords", .wordsArrive = true, .waited = 45s},
                    Unanswered{.name = "PurchaseOnASilentLine", .waited = 33s, .isRenewed = true, .isKeyBack = true},
                    Unanswered{.name = "JumpOnALineThatCarriesWords",
                               .isJump = true,
                               .wordsArrive = true,
                               .waited = 31s,
                               .isAlerted = true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Interruptions, AnUnansweredQuestionForTheResultIsAskedOnANewConnection) {
    server.dropNext(Type::Game_Result);
    server.dropNext(Type::Game_Get_Info);
    server.advance(180s, 500ms);
    waitForResult();
    EXPECT_EQ(server.count(Type::Player_Load), 2);
}

TEST_F(Interruptions, AFailedCheckIsNotHiddenBehindTheWaitForTheResult) {
    server.dropNext(Type::Game_Result);
    server.advance(181s, 500ms);
    server.refuseNext(Type::Game_Get_Info, "");
    stayAway(1s);
    client.clickText("باشه");
    server.advance(70s, 500ms);
    EXPECT_EQ(client.overlayName(), "");
    EXPECT_TRUE(client.isOn<Scenes::MainMenuScene>());
}

TEST_F(Interruptions, AfterANewLoginTheRoundIsEnteredAsItStands) {
    const auto mine = play();
    const auto theirs = server.layOpponentWord(client, {.near = 140});
    client.click("boostScore");
    server.setDown(true);
    client.click("boostHint");
    logInAgain();

    // The round that was left behind must not ask after itself.
    stayAway(1s);
    EXPECT_EQ(server.count(Type::Game_Get_Info), 0);

    joinRound(client);
    EXPECT_THAT(looksOf(client, mine.cells), Each("correct"));
    EXPECT_THAT(looksOf(client, theirs.cells), Each(StartsWith("player")));
    client.click("boostScore");
    EXPECT_EQ(server.count(Type::Game_Boost_Score), 1);
    const auto doubled = play();
    EXPECT_EQ(server.seat(client).score, mine.score + 2 * doubled.score);
    expectInStep(2);
}

TEST_F(Interruptions, TheWaitForAResultThatCannotComeEndsInANewLogin) {
    server.setDown(true);
    server.advance(180s, 500ms);
    logInAgain();
}

} // namespace
} // namespace Tests
