/*
 * Checks the lottery cards that take turns on the main menu and the list that opens from them. The
 * first tests go through the login and the server, which gets one status request per card and
 * another for the list, and they delay or refuse replies to mix up their order. The last two hand
 * made-up lotteries straight to the list's scene to check its captions and its footer.
 */
#include "Components/UIComponents/CircularProgressBarComponent.h"
#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/World.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

using NetworkEventTypesData::Lottery_Status;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The zero-width non-joiner is written as an escape because it cannot be seen in the source. A
// title without it would not match.
constexpr std::string_view firstTitle = "جایزه\u200Cی هفته";
constexpr std::string_view secondTitle = "جام برترین\u200Cها";
constexpr std::string_view timeCaption = "تا پایان قرعه\u200Cکشی";

struct Lotteries : World {
    void openList(std::vector<Wire::LotteryModel> lotteries) {
        client.runtime().scenes().gotoScene(Scenes::LotteryScene{std::move(lotteries)});
        client.wait(100ms);
    }
};

TEST_F(Lotteries, RepliesOutOfOrderFillTheirOwnCardsWhichTakeTurns) {
    client.account().weekScore = 1150;
    // Only the first reply is delayed, so the second card's comes before it. A card that took
    // whichever reply came next would show the other's title.
    server.delayNext(Lottery_Status, 1s);
    client.logIn();
    EXPECT_EQ(client.find("lotteryCard"), nullptr);
    EXPECT_FALSE(client.isWaiting());

    client.wait(2s);
    // The figures fit one chance per 500 points: 1150 points give 2 chances and leave 150, which
    // is 30 percent of the next, with 350 to go.
    EXPECT_THAT(client.visibleTexts(), IsSupersetOf({"جایزه\u200Cی هفته", "۲", "۳۵۰ امتیاز تا شانس بعدی"}));
    EXPECT_EQ(client.get<Components::UIComponents::CircularProgressBarComponent>("lotteryProgressBar").value(), 30);
    EXPECT_FALSE(client.shows(secondTitle));
    client.wait(4s);
    EXPECT_TRUE(client.shows(secondTitle));
    EXPECT_FALSE(client.shows(firstTitle));
    client.wait(4s);
    EXPECT_TRUE(client.shows(firstTitle));
    EXPECT_FALSE(client.shows(secondTitle));
}

TEST_F(Lotteries, ACardThatFailsToLoadKeepsWaitingAndOpensNothing) {
    server.refuseNext(Lottery_Status, "خراب شد");
    client.logIn();
    client.wait(10s);
    EXPECT_TRUE(client.showsImage("waitingIndicator.png"));
    client.click("lotteryCard");
    // The two requests are those of the cards at login. A click on a card that has not loaded adds
    // no third.
    EXPECT_EQ(server.count(Lottery_Status), 2);
    EXPECT_EQ(client.overlayName(), "");
}

TEST_F(Lotteries, ALoadedCardOpensTheListOrShowsTheRefusal) {
    client.logIn();
    // Set after the login, so that it meets the request of the click and not that of a card.
    server.refuseNext(Lottery_Status, "خراب شد");
    client.click("lotteryCard");
    EXPECT_TRUE(client.shows("خراب شد"));
    client.clickText("باشه");

    client.click("lotteryCard");
    ASSERT_TRUE(client.isOn<Scenes::LotteryScene>());
    // Leaving out the lottery's id asks for the whole list.
    EXPECT_FALSE(server.requests(Lottery_Status).back().lotteryStatusData.__isset.lottery_id);
    EXPECT_TRUE(client.shows(firstTitle) && client.shows(secondTitle));
    client.click("backButton");
    EXPECT_TRUE(client.isOn<Scenes::MainMenuScene>());
    EXPECT_TRUE(client.shows(firstTitle));
}

TEST_F(Lotteries, ACardsLateReplyIsNotTakenForTheListAndIsDroppedOnceTheMenuIsLeft) {
    // The delays are used up in the order of the requests: the cards get 0s and 1s, the click 2s.
    // The second card's reply thus arrives while the list is awaited.
    server.delayNext(Lottery_Status, 0s);
    server.delayNext(Lottery_Status, 1s);
    client.logIn();
    server.delayNext(Lottery_Status, 2s);
    client.click("lotteryCard");
    client.waitFor<Scenes::LotteryScene>();
    EXPECT_TRUE(client.shows(firstTitle) && client.shows(secondTitle));

    server.delayNext(Lottery_Status, 1s);
    client.click("backButton");
    client.click("rankButton");
    client.wait(1s);
    EXPECT_TRUE(client.isOn<Scenes::RankingScene>());
    EXPECT_EQ(client.find("lotteryCard"), nullptr);
}

TEST_F(Lotteries, ACardShowsWhatItTakesToEnterUntilThePlayerHasAChance) {
    client.logIn();
    // The first lottery sets both a rank and a score, and the rank is the one shown. Half a chance
    // still counts as none, so the second shows its score, and the third, which sets no condition,
    // shows the time of registration.
    openList({{.min_score = 700, .min_rank = 100}, {.min_score = 500, .current_chance = 0.5}, {}});
    EXPECT_THAT(client.visibleTexts(), IsSupersetOf({"رتبه زیر ۱۰۰", "۵۰۰ امتیاز", "ثبت\u200Cنام تا قرعه\u200Cکشی"}));
    EXPECT_THAT(client.visibleTexts(), Not(Contains("۷۰۰ امتیاز")));

    openList({{.remaining_score_until_next_chance = 0, .prize = {{.id = 5}}, .min_rank = 9, .current_chance = 3}});
    EXPECT_FALSE(client.shows("شرط ورود:"));
    EXPECT_FALSE(client.shows("تا شانس بعدی"));
}

TEST_F(Lotteries, TheFooterCountsDownAndSwitchesEveryFiveSecondsOnEveryVisit) {
    client.logIn();
    for (int visit = 0; visit < 2; ++visit) {
        // Every visit starts at the same second. The end is 90070s later: 86400 + 3600 + 60 + 10,
        // or 1 day, 1 hour, 1 minute and 10 seconds.
        client.clock.sinceEpoch = 1'800'000'000s;
        openList({{}, {.end_at = 1'800'090'070, .location_description = "تالار شهر"}, {.end_at = 1}});
        EXPECT_TRUE(client.shows("۱ روز و ۱ ساعت و ۱ دقیقه و ۱۰ ثانیه"));
        client.wait(4500ms);
        // 4.6s have passed with the wait in openList, leaving 5.4 of the 10 seconds. They are
        // rounded up to 6.
        EXPECT_TRUE(client.shows("۱ روز و ۱ ساعت و ۱ دقیقه و ۶ ثانیه"));
        EXPECT_FALSE(client.shows("تالار شهر"));
        client.wait(1500ms);
        EXPECT_TRUE(client.shows("تالار شهر"));
        EXPECT_FALSE(client.shows(timeCaption));
    }
    client.wait(5s);
    EXPECT_TRUE(client.shows(timeCaption));
}

} // namespace
} // namespace Tests
