/*
 * Takes a logged-in client from the main menu towards the board, past what can stop it: doubled or
 * damaged messages, time away, lost connections, and friends who come and go. Lobby logs in and
 * goes no further, so a test sets the server's seats, delays and faults before the click that will
 * meet them. WithFriends goes on until client and guest wait together and either can start.
 * Screen, sounds and the server's count of requests are then compared with what one proper round
 * would leave.
 */
#include "App/Application.h"
#include "Managers/Round/RoundTest.h"
#include "Utils/FakeDataProvider.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

struct Lobby : World {
    Lobby() { client.logIn(); }

    // A failed ASSERT_TRUE returns from this helper alone, so the test that called it still runs
    // on.
    void waitForOpponents() {
        client.click("gameRequestButton");
        ASSERT_TRUE(client.isOn<Scenes::WaitingScene>());
    }
};

struct WithFriends : Lobby {
    WithFriends() {
        // An hour is longer than these tests run, so no stranger takes a seat before the friends
        // start.
        server.settings().opponentsArriveAfter = 1h;
        guest.logIn("سارا");
        server.befriend(client.account(), guest.account());
        client.click("friendButton");
        client.click("gameWithFriendsButton");
        guest.clickText("بله");
    }

    // Built after Lobby's constructor has logged client in, and destroyed before the base class
    // that it is used with.
    Client guest{server};
};

TEST_F(Lobby, DoubledMessagesStartOneRound) {
    server.settings().seats = 2;
    server.doubleNext(Type::Game_Join);
    server.doubleNext(Type::Game_Join);
    joinRound(client);
    const auto word = server.findWord(client);
    tapCells(client, word.cells);
    // Long enough for a second round to show itself: it would take the touched look from the
    // cells, and its countdown would add to the four ticks.
    client.wait(6s);
    EXPECT_THAT(looksOf(client, word.cells), Each("touched"));
    EXPECT_EQ(client.audio.count("timeTick"), 4);
}

TEST_F(Lobby, ABoardWithoutAllItsLettersStartsNoRound) {
    server.editNext(Type::Game_Join,
                    [](Thrift::NetworkEvent& event) { event.gameJoinResultData.game.board.letter_ids.pop_back(); });
    client.click("gameRequestButton");
    EXPECT_TRUE(client.shows("خطای غیر منتظره رخ داده است."));
    // The error alone would not prove that nothing was set going, so the scene is looked at again
    // after twelve seconds.
    client.wait(12s);
    EXPECT_EQ(client.sceneName(), Scenes::MainMenuScene::name);
}

TEST_F(Lobby, ARoundThatBeganWhileAwayIsEnteredWithAWordThatComesInThatMoment) {
    waitForOpponents();
    client.suspend();
    server.advance(30s, 100ms);
    const auto early = server.layOpponentWord(client);
    client.resume();
    // Stops the moment the server has the client's question about the round, so that the late word
    // is laid while the round is still being entered.
    ASSERT_TRUE(server.advanceUntil([&] { return server.count(Type::Game_Get_Info) == 1; }));
    const auto late = server.layOpponentWord(client);
    client.wait(6s);

    EXPECT_THAT(looksOf(client, early.cells), Each(StartsWith("player")));
    EXPECT_THAT(looksOf(client, late.cells), Each(StartsWith("player")));
    // A round lasts 180 seconds. A clock between 2:30 and 2:39 means that 21 to 30 of them are
    // gone, which is the 36 seconds spent here less the wait before the round began.
    EXPECT_THAT(textIn(client, "clock"), StartsWith("۰۲:۳"));
}

TEST_F(Lobby, ARoundThatRanOutWhileAwayStopsTheCountDownAndShowsItsResultInTheWaitingRoom) {
    server.settings().seats = 1;
    waitForOpponents();
    // A round begun at second 0 ends at 180, and its result is held until 200, when the client
    // comes back. The client thus learns of the end before it has the result.
    server.delayNext(Type::Game_Result, 20s);
    client.suspend();
    server.advance(200s, 500ms);
    client.resume();
    client.waitForText("زمان این دست از بازی به پایان رسیده است");
    client.wait(600ms);
    client.clickText("باشه");
    client.wait(3s);
    EXPECT_EQ(client.get<Engine::Text>("countDown").text(), "۰");
    EXPECT_EQ(client.audio.count("timeTick"), 0);

    client.wait(3s);
    EXPECT_TRUE(client.isOn<Scenes::WaitingScene>() && client.find("result"));
    EXPECT_EQ(client.app().mainPlayer.xp, client.account().xp);
}

TEST_F(Lobby, AConnectionLostWhileWaitingIsBroughtBack) {
    waitForOpponents();
    server.cut(client);
    client.waitFor<Scenes::GameScene>();
    // The new connection finds the old place in the queue: a second join would make this 2.
    EXPECT_EQ(server.count(Type::Game_Join), 1);
}

TEST_F(Lobby, AServerThatCutsOffTheLoginIsNotTriedForEver) {
    waitForOpponents();
    // The login after the first cut stays unanswered, and the second cut comes while it is open.
    // That has to end in the alert, not in yet another login.
    server.dropNext(Type::Player_Load);
    server.cut(client);
    client.wait(2s);
    server.cut(client);
    client.waitForText("اتصال خود به اینترنت");
    client.click("firstButton");
    client.waitFor<Scenes::MainMenuScene>();
    joinRound(client);
}

TEST_F(Lobby, ATutorialRoundAsksTheServerNothingAndTheNextRoundIsARealOne) {
    App::Application& app = client.app();
    app.mainPlayer.timeDelta = 10min;
    // The round is handed over as a finished model, so no join is sent for it.
    app.gameController.requestNewGame(
        false, Utils::FakeDataProvider::getTutorialGameModelData(1, app.mainPlayer, client.clock));
    client.waitFor<Scenes::GameScene>();
    EXPECT_EQ(textIn(client, "clock"), "۱۰:۰۰");

    // Counts requests of every type, so a word, a check after the absence or anything else sent by
    // the tutorial round would show.
    const std::size_t requestsBefore = server.requestTypes().size();
    playWord(client, {8, 12, 11});
    client.suspend();
    client.resume();
    client.wait(6s);
    EXPECT_EQ(server.requestTypes().size(), requestsBefore);

    app.runtime.scenes().gotoScene(Scenes::MainMenuScene{});
    client.waitFor<Scenes::MainMenuScene>();
    joinRound(client);
    playWord(client, server.findWord(client).cells);
    // The count covers the whole test: the 1 is the real round's word, and the tutorial's was not
    // sent.
    EXPECT_EQ(server.count(Type::Game_New_Word), 1);
}

TEST_F(Lobby, APlayerWithoutFriendsIsSentToFindSome) {
    client.click("friendButton");
    client.click("gameWithFriendsButton");
    EXPECT_TRUE(client.shows("هنوز هیچ دوستی نداری!"));
    client.clickText("آره");
    EXPECT_TRUE(client.find("searchField"));
    EXPECT_EQ(server.count(Type::Game_Join), 0);
}

TEST_F(WithFriends, EitherCanStartTheGameAlsoAfterARefusal) {
    // The refusal meets the guest's first press. The second one shows that the key still works
    // once the alert is closed, and that the invited player can start as well.
    server.refuseNext(Type::Game_Start, "حالا نه");
    guest.click("startButton");
    guest.clickText("باشه");
    guest.click("startButton");
    client.waitFor<Scenes::GameScene>();
    guest.waitFor<Scenes::GameScene>();

    const auto word = server.findWord(client);
    playWord(client, word.cells);
    EXPECT_THAT(looksOf(guest, word.cells), Each(StartsWith("player")));
}

TEST_F(WithFriends, OneWhoLeavesIsNotInTheRound) {
    Client third{server};
    third.logIn("رها");
    server.befriend(client.account(), third.account());
    third.click("friendButton");
    third.click("gameWithFriendsButton");
    guest.click("cancelButton");
    guest.clickText("آره");
    // The name has to go from the waiting client's screen before the start, and not just from the
    // ranks of the round.
    EXPECT_FALSE(client.shows("سارا"));

    client.click("startButton");
    client.waitFor<Scenes::GameScene>();
    EXPECT_THAT(textIn(client, "rankWindow"), testing::AllOf(HasSubstr("رها"), Not(HasSubstr("سارا"))));
    EXPECT_TRUE(guest.isOn<Scenes::MainMenuScene>());
}

} // namespace
} // namespace Tests
