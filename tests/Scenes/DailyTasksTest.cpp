/*
 * Plays the daily tasks through a real client against the test server: the badge on the menu, the
 * overlay with its claim keys, and the banners that announce progress. The fixture gives the
 * account its tasks and logs in, and the tests then make the server refuse, delay, double or edit
 * its next reply. Gold and badge are read from the labels on screen, so a test sees what a player
 * would. Banners are pushed as notifications, and the last test shows one without any server.
 */
#include "App/Application.h"
#include "Engine/Widgets/TextField.h"
#include "Support/UiTest.h"
#include "Support/World.h"
#include "server/Messages.h"

#include <algorithm>

namespace Tests {
namespace {

using NetworkEventTypesData::Achievement_Claim;
using NetworkEventTypesData::Achievement_Get_All;
using testing::Contains;

constexpr std::string_view noTask = "فعلا ماموریتی نداری";

/// The first two tasks are done, and the third is at 180 of 300.
struct DailyTasks : World {
    DailyTasks() {
        // Set before the login, since the badge is expected to be right without the overlay having
        // been opened.
        client.account().tasks = {{{.value = 2}, {.value = 16}, {.value = 180}}};
        client.logIn();
    }

    void open() {
        client.click("taskButton");
        client.wait(1s);
    }
    [[nodiscard]] auto claimKeys() const {
        return std::ranges::count_if(client.visibleObjects(), [](const Engine::DisplayObject* object) {
            return object->id == "claimButton" && object->asGroup();
        });
    }
    [[nodiscard]] std::string badge() const {
        // Stays empty when no label in the button is on screen, which is how a test sees that the
        // badge is gone.
        std::string text;
        client.get<Engine::Group>("taskButton").forEachDescendant([&](Engine::DisplayObject& object) {
            if (const auto* label = dynamic_cast<Engine::Text*>(&object); label && label->isOnScreen())
                text = label->text();
        });
        return text;
    }
    [[nodiscard]] std::string gold() const { return client.get<Engine::Text>("goldLabel").text(); }

    void announce(const std::string& text, int value) {
        Thrift::AchievementModel task;
        task.__set_description(text);
        // The limit is always five here, so a value of 5 announces a done task and a lower one a
        // task under way.
        task.__set_value_limit(5);
        task.__set_value_status(value);
        auto notice = Server::notification(Constants::In_Game_Notification_Type::Task, "");
        notice.notificationData.__set_achievement(task);
        server.push(client, notice);
    }
};

TEST_F(DailyTasks, AClaimPaysOnceAndTheGoldAndTheBadgeFollow) {
    EXPECT_EQ(badge(), "۲");
    open();
    EXPECT_TRUE(client.shows("سیصد امتیاز بگیر ( ۱۸۰/۳۰۰ )"));
    // 180 of 300 is 60%.
    EXPECT_TRUE(client.shows("۶۰%"));
    EXPECT_EQ(claimKeys(), 2);

    // The doubled claim must still pay once: 500 gold and 75 make 575, not 650.
    server.doubleNext(Achievement_Claim);
    client.click("claimButton");
    client.click("claimButton");
    EXPECT_EQ(server.count(Achievement_Claim), 1) << "the fading key is disabled";
    EXPECT_EQ(gold(), "۵۷۵");
    EXPECT_EQ(client.app().mainPlayer.xp, client.account().xp);
    EXPECT_EQ(claimKeys(), 1);
    EXPECT_TRUE(client.showsImage("greenConfirmButton.png"));
    client.click("confirmButton");
    EXPECT_EQ(client.overlayName(), "");
    EXPECT_EQ(badge(), "۱");

    open();
    EXPECT_TRUE(client.showsImage("greenConfirmButton.png"));
    client.click("claimButton");
    client.click("confirmButton");
    // The second task pays 50, and with nothing left to claim the badge disappears.
    EXPECT_EQ(gold(), "۶۲۵");
    EXPECT_EQ(badge(), "");
}

TEST_F(DailyTasks, ARefusedClaimCanBeMadeAgainAndAReplyWithoutThePlayerKeepsTheGold) {
    open();
    server.refuseNext(Achievement_Claim, "نشد");
    client.click("claimButton");
    EXPECT_TRUE(client.shows("نشد"));
    client.clickText("باشه");
    EXPECT_EQ(badge(), "۲");

    open();
    // A reply that carries no player has no new total of gold, so the label stays at 500, while
    // the task still counts as claimed and the badge drops to one.
    server.editNext(Achievement_Claim, [](auto& reply) { reply.achievementClaimData.__isset.player = false; });
    client.click("claimButton");
    client.click("confirmButton");
    EXPECT_EQ(gold(), "۵۰۰");
    EXPECT_EQ(badge(), "۱");
}

TEST_F(DailyTasks, ARewardIsNotLostWhenAnAlertReplacesTheOverlayBeforeTheReply) {
    open();
    // The reply comes a second later, when the alert has already taken the overlay's place. Gold
    // and badge must follow it all the same.
    server.delayNext(Achievement_Claim, 1s);
    client.tap("claimButton");
    server.notify(client, Constants::In_Game_Notification_Type::PersuasiveMessage, "سلام");
    client.wait(2s);
    client.clickText("باشه");
    EXPECT_EQ(gold(), "۵۷۵");
    EXPECT_EQ(badge(), "۱");
}

TEST_F(DailyTasks, ALateCopyOfTheListDoesNotOpenTheOverlayAgain) {
    Thrift::NetworkEvent copy;
    // Keeps the reply as it went out, to send it once more after the overlay has been closed.
    server.editNext(Achievement_Get_All, [&copy](const auto& reply) { copy = reply; });
    open();
    client.click("confirmButton");
    server.push(client, copy);
    client.wait(1s);
    EXPECT_EQ(client.overlayName(), "");
}

TEST_F(DailyTasks, ThereAreAlwaysThreeRows) {
    // The list is cut or filled up to 0, 1 and 5 tasks: that shows 0, 1 and 3 progress bars, and
    // 3, 2 and 0 rows that say there is no task.
    for (const int count : {0, 1, 5}) {
        server.editNext(Achievement_Get_All,
                        [count](auto& reply) { reply.achievementGetAllData.achievements.resize(count); });
        open();
        const int shown = std::min(count, 3);
        EXPECT_THAT(client.visibleTexts(), Contains(noTask).Times(3 - shown));
        EXPECT_EQ(std::ranges::count(client.visibleObjects(), "taskProgressBar", &Engine::DisplayObject::id), shown);
        client.click("confirmButton");
    }
}

TEST_F(DailyTasks, ARefusalOrAReplyWithoutTasksShowsAnAlert) {
    server.refuseNext(Achievement_Get_All, "نشد");
    open();
    EXPECT_TRUE(client.shows("نشد"));
    client.clickText("باشه");

    // A successful reply with the list marked as unset is a failure of its own, with the client's
    // text instead of the server's.
    server.editNext(Achievement_Get_All, [](auto& reply) { reply.achievementGetAllData.__isset.achievements = false; });
    open();
    EXPECT_TRUE(client.shows("خطایی در دریافت اطلاعات از سرور رخ داده است."));
}

TEST_F(DailyTasks, ABannerOutlastsAChangeOfSceneTicksADoneTaskAndGoes) {
    announce("پنج کلمه", 5);
    // The banner belongs to a layer above the scenes, so going to the ranks must not take it away.
    client.click("rankButton");
    client.wait(500ms);
    EXPECT_TRUE(client.shows("پنج کلمه"));
    EXPECT_FALSE(client.showsImage("check_sign.png"));
    // The tick comes late: it is missing 500 ms after the click and there at 1200 ms. At 2800 ms
    // the layer is empty again.
    client.wait(700ms);
    EXPECT_TRUE(client.showsImage("check_sign.png"));
    client.wait(1600ms);
    EXPECT_THAT(client.runtime().stage().aboveOverlays().children(), testing::IsEmpty());
}

TEST_F(DailyTasks, TouchingOneBannerAwayLeavesTheOtherToGoByItself) {
    announce("اولی", 1);
    client.wait(100ms);
    announce("دومی", 2);
    client.wait(1100ms);
    // Both banners are up and have the same id; the click reaches the later one.
    client.click("taskBanner");
    EXPECT_FALSE(client.shows("دومی"));
    EXPECT_TRUE(client.shows("اولی"));
    EXPECT_FALSE(client.showsImage("check_sign.png"));
    // The first banner's own time must run on although its neighbour was removed by hand.
    client.wait(1500ms);
    EXPECT_THAT(client.runtime().stage().aboveOverlays().children(), testing::IsEmpty());
}

TEST_F(DailyTasks, ABannerHidesTheFieldBeingEditedUnderItButNotTheTyping) {
    client.click("friendButton");
    client.click("tab2");
    client.tap("searchField");
    const auto& field = client.get<Engine::TextField>("searchField");
    client.wait(100ms);
    // Nothing lies over the field yet, so no part of it is reported to the keyboard as covered.
    EXPECT_THAT(client.keyboard.covered, testing::IsEmpty());

    announce("پنج کلمه", 3);
    client.wait(1200ms);
    const Engine::Box banner = client.get("taskBanner").contentBounds();
    ASSERT_TRUE(banner.intersects(field.contentBounds()));
    // Without this the loop below would pass on an empty list and check nothing.
    ASSERT_THAT(client.keyboard.covered, testing::Not(testing::IsEmpty()));
    for (const Engine::Box& part : client.keyboard.covered)
        EXPECT_TRUE(banner.intersects(part));
    client.type("نیما");
    EXPECT_EQ(field.text(), "نیما");

    // When the banner has gone the covered parts must be taken back, and the editing must have
    // lasted through it all.
    client.wait(3s);
    EXPECT_EQ(client.find("taskBanner"), nullptr);
    EXPECT_TRUE(field.isEditing());
    EXPECT_THAT(client.keyboard.covered, testing::IsEmpty());
}

TEST_F(UiTest, ATaskBannerWithoutAnimationStandsAtOnceAndStaysUntilHidden) {
    auto& banner = stage.add<Views::DailyTaskNotificationView>(ui, std::string("پنج کلمه"));
    banner.show(true, false);
    EXPECT_TRUE(device.showsImage("check_sign.png"));
    // Far longer than an announced banner stays, so this one has no timer that takes it away.
    device.advance(5s);
    EXPECT_TRUE(device.shows("پنج کلمه"));
    banner.hide(false);
    EXPECT_EQ(device.find("taskBanner"), nullptr);
}

} // namespace
} // namespace Tests
