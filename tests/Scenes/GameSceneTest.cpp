/*
 * Plays rounds with a simulated client and server and checks what stands on the screen when a
 * round ends, when a tutorial game opens, and when a hint is offered. The fixture logs the client
 * in before each test, so a test can join a round at once. Tests then act through dispatched
 * events, touches and waits, and read the result back from the display tree.
 */
#include "App/Application.h"
#include "Engine/Display/Stage.h"
#include "Support/Playing.h"
#include "Support/Screen.h"
#include "Utils/FakeDataProvider.h"

namespace Tests {
namespace {

using namespace EventData;

struct GameSceneTest : World {
    GameSceneTest() { client.logIn(); }

    void finishRound() {
        // The wait gives the client time to move on to the result. The last test below spends the
        // same 600ms in two parts, to look at the screen in between.
        server.finishRound(client);
        client.wait(600ms);
    }
    void leaveResult() {
        client.click("backButton");
        client.waitFor<Scenes::MainMenuScene>();
    }
    void offerHint() {
        // The 30 and the 5 return in the bubble's text as the coins to pay and the letters of the
        // word. The callback counts acceptances, not offers.
        client.runtime().dispatch(Offer_Special_Hint{[this] { ++acceptedOffers; }, 30, 5});
    }

    int acceptedOffers = 0;
};

TEST_F(GameSceneTest, InEveryRoundThePlayerWaitsFromTheClocksEndUntilTheResult) {
    // The second round would show a waiting state or a node that the first one left behind.
    for (int round = 0; round < 2; ++round) {
        joinRound(client);
        client.runtime().dispatch(Game_Resumed{.suspendTime = 1h, .mustShowActivityIndicator = true});
        EXPECT_TRUE(client.isWaiting());
        finishRound();
        EXPECT_FALSE(client.isWaiting());
        EXPECT_EQ(client.get("result").position(), client.runtime().contentSize().center());
        for (const auto* part : {"header", "board", "footer"})
            EXPECT_EQ(client.find(part), nullptr) << part;
        leaveResult();
    }
}

TEST_F(GameSceneTest, ATutorialRoundWaitsForNoResultEvenIfItsTimeRanOutOnTheMenu) {
    const auto record = Utils::FakeDataProvider::getTutorialGameModelData(1, client.app().mainPlayer, client.clock);
    // The record is made before the clock moves, so the hour counts against its round and the
    // clock reads zero on entry.
    client.clock.sinceEpoch += 1h;
    client.app().gameController.requestNewGame(false, record);
    client.waitFor<Scenes::GameScene>();
    EXPECT_TRUE(client.shows("۰۰:۰۰"));
    EXPECT_FALSE(client.isWaiting());
}

TEST_F(GameSceneTest, TheTutorialsOpponentsAreNumberedInPersianDigits) {
    client.app().gameController.requestNewGame(
        false, Utils::FakeDataProvider::getTutorialGameModelData(1, client.app().mainPlayer, client.clock));
    client.waitFor<Scenes::GameScene>();
    EXPECT_TRUE(client.shows("بازیکن ۲"));
    EXPECT_TRUE(client.shows("بازیکن ۳"));
    EXPECT_FALSE(client.shows("بازیکن 2"));
}

TEST_F(GameSceneTest, TheHintBubbleTakesOneTouchOrGoesByItself) {
    joinRound(client);
    offerHint();
    // A repeated offer must not stack a second bubble: after the withdrawal and the single tap
    // below, none may be left.
    offerHint();
    EXPECT_TRUE(client.shows("یه کلمه ۵ حرفی برات پیدا کردم !!! اینجا رو لمس کن تا با دادن ۳۰ سکه بهت کمک کنم."));
    // One drag starts on the bubble and ends outside, the other the reverse. Neither is a touch
    // that accepts.
    client.drag(client.get("specialHint").contentBounds().center(), {10, 10});
    client.drag({10, 10}, client.get("specialHint").position());
    EXPECT_EQ(acceptedOffers, 0);
    // Nor does a finger that was already down where the bubble comes, and is lifted there.
    const Engine::Point middle = client.get("specialHint").contentBounds().center();
    client.runtime().dispatch(Withdraw_Special_Hint{});
    client.press(middle);
    offerHint();
    client.release(middle);
    EXPECT_EQ(acceptedOffers, 0);
    client.tap("specialHint");
    EXPECT_EQ(client.find("specialHint"), nullptr);

    offerHint();
    // With the next 100ms this makes exactly 15s, the bubble's life. The count stays at the 1 from
    // the tap, so expiring accepts nothing.
    client.wait(14'900ms);
    EXPECT_NE(client.find("specialHint"), nullptr);
    client.wait(100ms);
    EXPECT_EQ(client.find("specialHint"), nullptr);
    EXPECT_EQ(acceptedOffers, 1);
}

TEST_F(GameSceneTest, ARoundThatEndsInFullSwingLeavesNothingBehind) {
    joinRound(client);
    finishRound();
    leaveResult();
    client.wait(15s);
    // Counted after one complete round, so that whatever a first round loads and keeps is in both
    // counts.
    const Census before(client.runtime());

    joinRound(client);
    client.click("boostHint");
    client.wait(1200ms);
    offerHint();
    client.tap("boostScore");
    server.finishRound(client);
    client.wait(100ms);
    client.runtime().stage().aboveScenes().forEachDescendant(
        [](const Engine::DisplayObject& object) { EXPECT_NE(object.asGroup(), nullptr) << "drawn over the result"; });
    client.wait(500ms);
    leaveResult();
    client.wait(15s);
    EXPECT_EQ(Census(client.runtime()), before);
}

} // namespace
} // namespace Tests
