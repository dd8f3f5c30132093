/*
 * Checks the waiting room between asking for a round and the start of play: its places, its
 * count-down and its buttons. Ordinary rounds are entered through join(), rounds with friends
 * through joinWithFriends(), which takes the client because two of them share one server there.
 * The number of seats is set on the server before joining, and it decides how many places appear
 * and when the count-down begins. The screen is read through small helpers, so most steps compare
 * a text, a count or a button's opacity.
 */
#include "App/Application.h"
#include "Support/World.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

constexpr auto searching = "در حال جستجوی بازیکن ...";

struct WaitingRoom : World {
    void join() {
        client.click("gameRequestButton");
        client.waitFor<Scenes::WaitingScene>();
    }

    // Asks the controller directly instead of clicking through the menus. The short wait lets the
    // news of the join reach the screens.
    static void joinWithFriends(Client& player) {
        player.app().gameController.requestNewGame(true);
        player.waitFor<Scenes::WaitingScene>();
        player.wait(100ms);
    }

    /// Empty while none is shown.
    std::string countDown() const {
        // dynamic_cast turns a null pointer into null, so a missing text and an object of another
        // type both give an empty string.
        const auto* text = dynamic_cast<Engine::Text*>(client.find("countDown"));
        return text ? text->text() : "";
    }

    long emptyPlaces() const { return std::ranges::count(client.visibleTexts(), "???"); }
    // An unavailable button stays on the screen but is dimmed, so opacity is what tells the two
    // states apart.
    bool isAvailable(std::string_view button) const { return client.get(button).alpha() == 1; }
};

TEST_F(WaitingRoom, FillsItsPlacesAndCountsDownToTheRound) {
    client.logIn("نیما");
    join();
    EXPECT_TRUE(client.shows(searching));
    EXPECT_TRUE(client.shows("لطفا منتظر بمانید."));
    EXPECT_TRUE(client.shows("نیما"));
    EXPECT_EQ(emptyPlaces(), 3);
    EXPECT_FALSE(client.find("startButton"));

    client.waitUntil([&] { return !countDown().empty(); }, "the count-down");
    EXPECT_FALSE(client.shows(searching));
    EXPECT_EQ(emptyPlaces(), 0);
    // Matches the three places that were empty and have been filled.
    EXPECT_EQ(client.system.vibrations, 3);

    // Moves the samples away from the moments when the number changes, so each one falls well
    // inside its second.
    client.wait(300ms);
    for (const auto* value : {"۵", "۴", "۳", "۲", "۱"}) {
        EXPECT_EQ(countDown(), value);
        client.wait(1s);
    }
    EXPECT_TRUE(client.isOn<Scenes::GameScene>());
    // Leaves time for a surplus tick to sound. Five numbers were shown, but four ticks are
    // expected.
    client.wait(2s);
    EXPECT_EQ(client.audio.count("timeTick"), 4);
}

TEST_F(WaitingRoom, AFullRoundCountsDownAtOnceAndTheNextVisitStartsAfresh) {
    // With one seat the round is full as soon as the player joins.
    server.settings().seats = 1;
    client.logIn();
    join();
    EXPECT_EQ(countDown(), "۵");
    EXPECT_FALSE(client.shows(searching));

    server.finishRound(client);
    // Longer than the count-down of five seconds, so one that kept running after the result would
    // have ticked and opened the game by now.
    client.wait(6s);
    ASSERT_TRUE(client.find("result"));
    EXPECT_TRUE(client.isOn<Scenes::WaitingScene>());
    EXPECT_EQ(client.audio.count("timeTick"), 0);
    client.click("backButton");

    server.settings().seats = 5;
    client.runtime().scenes().hideOverlay();
    client.wait(1s);
    join();
    EXPECT_FALSE(client.find("result"));
    EXPECT_EQ(countDown(), "");
    EXPECT_TRUE(client.shows(searching));
    // Five seats less the player's own. A place kept from the earlier visit would change the
    // number.
    EXPECT_EQ(emptyPlaces(), 4);
}

TEST_F(WaitingRoom, FivePlacesStandAsARowOfThreeFromTheThemesMarginOverACentredTwo) {
    server.settings().seats = 5;
    client.logIn();
    join();
    const Data::Theme& theme = client.app().ui.theme;
    const double width = client.runtime().contentSize().width;
    const auto place = [&](int number) { return client.get("place" + std::to_string(number)).contentBounds(); };
    EXPECT_NEAR(place(1).left, theme.waitingSceneLeftPaddingRatio * width, 1e-9);
    EXPECT_NEAR(place(2).left - place(1).right, theme.playerIndicatorMargin, 1e-9);
    EXPECT_NEAR(place(3).left - place(2).right, theme.playerIndicatorMargin, 1e-9);
    // Holds when the gap on the left equals the gap on the right: in a width of 540, a left edge
    // at 100 needs a right edge at 440.
    EXPECT_NEAR(place(4).left + place(5).right, width, 1e-9);
    EXPECT_GT(place(4).top, place(1).bottom);
}

TEST_F(WaitingRoom, AFullRoomThatGetsReadyOnlyLaterCountsFromThen) {
    server.settings().seats = 1;
    client.logIn();
    Thrift::NetworkEvent ready;
    server.editNext("game_join", [&](Thrift::NetworkEvent& reply) {
        // Keeps the ready state for later and tells the client to wait, although the room is
        // already full.
        ready = reply;
        reply.gameJoinResultData.game.game_status = static_cast<int>(Constants::Game_Status::Wait);
    });
    join();
    client.wait(2s);
    // The saved reply was an answer to the join. Pushed later, it has to go out on the round's own
    // channel.
    ready.channel = server.round(client).channel();
    server.push(client, ready);
    client.wait(1500ms);
    // One and a half seconds after the ready message the second number is up. Counting from the
    // join, 3.5 seconds ago, would show "۲".
    EXPECT_EQ(countDown(), "۴");
}

TEST_F(WaitingRoom, FriendsCanStartFromTwoPlayersOnAndAreAskedBeforeTheyLeave) {
    Client other{server};
    server.befriend(client.account(), other.account());
    client.logIn("نیما");
    other.logIn("مینا");
    joinWithFriends(client);
    EXPECT_TRUE(client.shows("در انتظار دوستان"));
    EXPECT_FALSE(isAvailable("startButton"));

    joinWithFriends(other);
    EXPECT_TRUE(client.shows("مینا"));
    EXPECT_TRUE(isAvailable("startButton"));

    other.click("cancelButton");
    other.clickText("نه");
    // Answering no must send nothing; the request goes out after the yes below.
    EXPECT_EQ(server.count("game_leave"), 0);
    other.click("cancelButton");
    other.clickText("آره");
    EXPECT_TRUE(other.isOn<Scenes::MainMenuScene>());
    EXPECT_FALSE(client.shows("مینا"));
    client.click("startButton");
    // With the friend gone the button is dimmed again, and clicking it must not reach the server.
    EXPECT_EQ(server.count("game_start"), 0);

    joinWithFriends(other);
    client.click("startButton");
    EXPECT_EQ(countDown(), "۵");
    EXPECT_FALSE(isAvailable("startButton"));
    EXPECT_FALSE(isAvailable("cancelButton"));
    // The friend's client gets there too, although the start was clicked on the other one.
    other.waitFor<Scenes::GameScene>();
}

} // namespace
} // namespace Tests
