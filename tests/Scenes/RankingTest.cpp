/*
 * Checks the ranking screen: its two tabs, the list of nearby players, and what happens when
 * replies are doubled, refused, late or incomplete. The fixture logs in with two distinct scores,
 * so a test can tell from a number which tab is shown. Tests that need a known list call
 * listNearby() or listTwentyNearby() before the click that requests it, because the edit applies
 * to one reply. Positions are compared through rowOf(), which finds a row by a text it shows.
 */
#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Display/Stage.h"
#include "Engine/Display/Text.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/World.h"
#include "server/World.h" // IWYU pragma: keep

#include <algorithm>

namespace Tests {
namespace {

using NetworkEventTypesData::Lottery_Ranking;
using NetworkEventTypesData::Ranking_Local;

struct Rankings : World {
    Rankings() {
        // Set before the login, and different from each other: one number identifies the overall
        // tab, the other the weekly one.
        client.account().totalScore = 987654;
        client.account().weekScore = 456789;
        client.logIn();
    }

    // 0 means no table is shown, 1 is the normal case, and more would mean that tables were
    // stacked on top of each other.
    [[nodiscard]] auto viewCount() const {
        return std::ranges::count(client.visibleObjects(), "ranking", &Engine::DisplayObject::id);
    }
    // Returns the first visible text that matches exactly. It throws when there is none, so a
    // failing test names the text it missed. The reference points into the stage, so use it before
    // the screen changes.
    [[nodiscard]] const Engine::Text& text(std::string_view wanted) const {
        for (const auto* object : client.visibleObjects()) {
            if (const auto* found = dynamic_cast<const Engine::Text*>(object); found && found->text() == wanted)
                return *found;
        }
        throw std::runtime_error("The screen does not show " + std::string(wanted));
    }
    // Content coordinates make texts with different parents comparable, such as a heading and a
    // row of the list.
    [[nodiscard]] double rowOf(std::string_view wanted) const { return text(wanted).localToContent().y; }

    /// Players "p۱" to "p۲۰", with a hundred times their rank as their score.
    void listTwentyNearby(int ownPosition, const std::function<void(Thrift::RankingData&)>& edit = {}) {
        listNearby(20, ownPosition, edit);
    }
    void listNearby(int count, int ownPosition, const std::function<void(Thrift::RankingData&)>& edit = {}) {
        // The arguments are captured by value because the edit runs when the reply is made, long
        // after this call has returned.
        server.editNext(Ranking_Local, [=, this](Thrift::NetworkEvent& reply) {
            // Drops whatever the server had filled in, so the client sees the made-up players and
            // nothing else.
            reply.rankingData = {};
            reply.rankingData.__set_near_players(std::vector<Thrift::PlayerModel>(static_cast<std::size_t>(count)));
            int rank = 0;
            for (auto& player : reply.rankingData.near_players) {
                player.__set_rank(++rank);
                // Other rows get the negative of their rank, -1, -2 and so on, so that the own id
                // stands at ownPosition alone.
                player.__set_id(rank == ownPosition ? client.account().id : -rank);
                // The digits sent are Latin, while the tests look for "p۱۲": the client converts
                // them for display.
                player.__set_name("p" + std::to_string(rank));
                player.__set_score(100 * rank);
            }
            // Runs last, so it can take away fields set above. Calling an empty std::function
            // would throw, hence the check.
            if (edit)
                edit(reply.rankingData);
        });
    }
};

TEST_F(Rankings, EachTabShowsItsOwnRankingAndEveryVisitStartsOnTheOverallOne) {
    // The reply comes twice, yet one table and one analytics event are expected.
    server.doubleNext(Ranking_Local);
    client.click("rankButton");
    EXPECT_TRUE(client.shows("۹۸۷۶۵۴"));
    EXPECT_EQ(viewCount(), 1);
    EXPECT_FALSE(client.isWaiting());
    EXPECT_EQ(client.analytics.count("Total Ranking Got Shown"), 1);

    // A second click on the open tab counts as another showing but must not add a second table.
    client.click("lottoryRanking");
    client.click("lottoryRanking");
    EXPECT_TRUE(client.shows("۴۵۶۷۸۹"));
    EXPECT_EQ(viewCount(), 1);
    EXPECT_EQ(client.analytics.count("Lottery Ranking Got Shown"), 2);

    client.click("backButton");
    client.click("rankButton");
    EXPECT_TRUE(client.shows("۹۸۷۶۵۴"));
    EXPECT_TRUE(client.showsImage("totalRankOn.png"));
    EXPECT_FALSE(client.showsImage("lotteryRankOn.png"));
}

TEST_F(Rankings, TheNearbyListOpensWithTheOwnRowInItsMiddleAndLarger) {
    listTwentyNearby(12);
    client.click("rankButton");
    client.wait(500ms);
    EXPECT_NEAR(rowOf("p۱۲"), client.get("nearPlayers").localToContent().y, 30);
    EXPECT_GT(text("p۱۲").fontSize(), text("p۱۱").fontSize());

    // Third place is too near the top to be centred, so the list stays at its start, with the
    // first row 31 units below the heading.
    listTwentyNearby(3);
    client.click("totalRanking");
    client.wait(500ms);
    EXPECT_DOUBLE_EQ(rowOf("p۱") - rowOf("بازیکنان نزدیک به شما"), 31);
}

TEST_F(Rankings, ALongListCostsWhatItShowsWhereverItIsScrolled) {
    listNearby(1'100, 3);
    client.click("rankButton");
    const std::size_t atTop = client.runtime().stage().objectCount();

    // Slowly enough to leave no momentum: six rows a drag.
    const Engine::Box table = client.get("nearPlayers").contentBounds();
    // Starts just inside the lower edge, which leaves room for a drag of 180 units upwards.
    const Engine::Point from{table.center().x, table.bottom - 10};
    // 167 drags of six rows move the list by 1,002 rows, which brings row 1,005 into view.
    for (int rows = 0; rows < 1'000; rows += 6) {
        client.press(from);
        for (int step = 1; step <= 6; ++step) {
            client.moveTo(from - Engine::Point{0, 30.0 * step});
            client.wait(20ms);
        }
        // Holding still before the release keeps the list from gliding on.
        client.wait(150ms);
        client.release(from - Engine::Point{0, 180});
    }
    EXPECT_TRUE(client.shows("p۱۰۰۵"));
    // With a row object for each of the 1,100 players the count would far exceed twice that at the
    // top.
    EXPECT_LT(client.runtime().stage().objectCount(), 2 * atTop);

    // Opening far down the list must work as well as scrolling there.
    listNearby(1'100, 1'050);
    client.click("totalRanking");
    client.wait(1s);
    EXPECT_NEAR(rowOf("p۱۰۵۰"), client.get("nearPlayers").localToContent().y, 30);
    EXPECT_GT(text("p۱۰۵۰").fontSize(), text("p۱۰۴۹").fontSize());
}

TEST_F(Rankings, ARecordThatLacksAFieldShiftsNeitherTheScoresNorTheOwnRow) {
    // The gaps lie in the rows above the own one. If a column skipped a missing value, "۳۰۰" or
    // "۳" would move up and no longer line up with "p۳".
    listTwentyNearby(3, [](Thrift::RankingData& ranking) {
        ranking.near_players[0].__isset.name = false;
        ranking.near_players[0].__isset.id = false;
        ranking.near_players[1].__isset.rank = false;
    });
    client.click("rankButton");
    EXPECT_EQ(rowOf("p۳"), rowOf("۳۰۰"));
    EXPECT_EQ(rowOf("p۳"), rowOf("۳"));
    EXPECT_GT(text("p۳").fontSize(), text("p۲").fontSize());
}

TEST_F(Rankings, BothTablesFitBetweenTheBarsOfTheShortestScreen) {
    Client tablet{server, {540, 720}};
    tablet.logIn();
    tablet.click("rankButton");
    EXPECT_GE(tablet.get("ranking").top(), tablet.get("backButton").bottom());
    EXPECT_LE(tablet.get("ranking").bottom(), tablet.get("totalRanking").parent()->top());
}

TEST_F(Rankings, ARefusalIsShownAndATabTriesAgain) {
    // The refusal uses up one reply, so the click on the tab further down is answered normally.
    server.refuseNext(Ranking_Local, "بعدا بیا");
    client.click("rankButton");
    EXPECT_TRUE(client.shows("بعدا بیا"));
    EXPECT_EQ(viewCount(), 0);
    client.clickText("باشه");
    client.click("totalRanking");
    EXPECT_EQ(viewCount(), 1);
}

TEST_F(Rankings, ALateReplyIsNotShownOnAnotherTabOrAnotherVisit) {
    client.click("rankButton");
    server.delayNext(Lottery_Ranking, 3s);
    client.click("lottoryRanking");
    EXPECT_TRUE(client.isWaiting());
    client.runtime().scenes().gotoScene(Scenes::MainMenuScene{});
    // Leaving the screen must end the waiting state at once, although the reply is still on its
    // way.
    client.wait(100ms);
    EXPECT_FALSE(client.isWaiting());

    client.click("rankButton");
    // Together with the 100 ms above this passes the three seconds of delay, so the old reply has
    // come by now and must have been ignored.
    client.wait(3s);
    EXPECT_EQ(viewCount(), 1);
    EXPECT_TRUE(client.shows("۹۸۷۶۵۴"));
    EXPECT_EQ(client.analytics.count("Lottery Ranking Got Shown"), 0);
}

} // namespace
} // namespace Tests
