/*
 * Drives a client against a test server and checks how pushed notifications reach the player: as
 * an alert overlay, as a task banner, or not at all. Notices go in through notify or push, or as
 * ready frames through pushBytes; the test then waits and reads the visible texts, the overlay
 * name and the requests the server got. InterruptingNotices covers alerts that need an answer,
 * which must come back once the notices over them are closed.
 */
#include "App/Application.h"
#include "Data/Definitions/NetworkEventTypesData.h"
#include "Protocol/Envelope.h"
#include "Protocol/Framer.h"
#include "Scenes/SceneClasses/AlertOverlayClass.h"
#include "Support/Screen.h"
#include "Support/World.h"
#include "Views/Tasks/DailyTaskBanners.h"
#include "server/Messages.h"

namespace Tests {
namespace {

using Type = Constants::In_Game_Notification_Type;
using ServerNotices = World;

TEST_F(ServerNotices, EachKindOfAlertHasItsButtonsAndOnlyAnUpdateOpensItsLink) {
    const std::string link = "https://example.com/update";
    // Each row is one alert and the button pressed on it; a null secondButton means that the alert
    // has a single button. A link is expected to open for ForceUpdate and SoftNotice on the
    // confirming button, but not with an empty url. The last row gives the kind as the bare number
    // 7 and expects one button and no link.
    const struct {
        Type type;
        std::string url;
        const char* title;
        const char* secondButton;
        const char* pressed;
        bool opensLink;
    } cases[] = {{Type::ForceUpdate, link, "بروزرسانی", nullptr, "باشه", true},
                 {Type::ForceUpdate, "", "بروزرسانی", nullptr, "باشه", false},
                 {Type::SoftNotice, link, "بروزرسانی", "بعدا", "باشه", true},
                 {Type::SoftNotice, link, "بروزرسانی", "بعدا", "بعدا", false},
                 {Type::GameWithFriends, link, "پیام", "نه", "نه", false},
                 {Type::PersuasiveMessage, link, "پیام", "نه", "باشه", false},
                 {Type{7}, link, "پیام", nullptr, "باشه", false}};
    client.logIn();
    for (const auto& notice : cases) {
        SCOPED_TRACE(&notice - cases);
        // The rows share one client, so a link opened by the row before would be counted again.
        client.dialogs.openedURLs.clear();
        server.notify(client, notice.type, "یک خبر", notice.url);
        client.wait(400ms);
        EXPECT_THAT(client.visibleTexts(), testing::IsSupersetOf({notice.title, "یک خبر"}));
        EXPECT_EQ(client.find("secondButton") != nullptr, notice.secondButton != nullptr);
        if (notice.secondButton) {
            EXPECT_THAT(client.visibleTexts(), testing::Contains(notice.secondButton));
        }

        client.clickText(notice.pressed);
        // The flag becomes the length of the vector: true expects the link exactly once, false
        // expects an empty list.
        EXPECT_EQ(client.dialogs.openedURLs, std::vector<std::string>(notice.opensLink, link));
        EXPECT_EQ(client.overlayName(), "");
        EXPECT_TRUE(client.isOn<Scenes::MainMenuScene>());
    }
}

TEST_F(ServerNotices, AnInvitationLeadsToAGameWithFriendsButNeverInterruptsALoginOrARound) {
    // Sends a fresh invitation on each call, so one check serves during the login, in a round and
    // on the menu.
    const auto isInvitationShown = [this] {
        server.notify(client, Type::GameWithFriends, "بیا بازی");
        client.wait(400ms);
        return client.shows("بیا بازی");
    };
    client.logIn();
    client.start();
    client.wait(500ms); // Before the login's answer, which tells of the invitation again.
    EXPECT_FALSE(isInvitationShown());

    client.waitFor<Scenes::MainMenuScene>();
    client.click("gameRequestButton");
    client.waitFor<Scenes::GameScene>();
    EXPECT_FALSE(isInvitationShown());

    // Logging in anew leaves the round, where the invitation would stay hidden.
    client.logIn();
    server.befriend(client.account(), server.addPlayer("سارا"));
    ASSERT_TRUE(isInvitationShown());
    client.clickText("بله");
    // The round entered above sends a join of its own, so the newest request is the one to read.
    EXPECT_EQ(server.requests(NetworkEventTypesData::Game_Join).back().gameJoinRequestData.game_type,
              static_cast<int>(Constants::Game_Types::WithFriends));
}

TEST_F(ServerNotices, ATaskShowsItsBannerAndNoAlert) {
    client.logIn();
    // This first notice carries no achievement, so there is no task to describe, and its text must
    // not turn up as an alert instead.
    Thrift::NetworkEvent notice = Server::notification(Type::Task, "یک خبر");
    server.push(client, notice);
    client.wait(1s);
    EXPECT_FALSE(client.shows("یک خبر"));

    Thrift::AchievementModel task;
    task.__set_description("سه بازی انجام بده");
    notice.notificationData.__set_achievement(task);
    server.push(client, notice);
    client.waitForText("سه بازی انجام بده");
    EXPECT_EQ(client.overlayName(), "");

    // A flood of news shows only the newest few, stacked in one place.
    notice.channel = client.app().network.mainSubscriptionChannelName();
    std::string flood;
    for (int index = 1; index <= 1000; ++index) {
        // The achievement was marked as set above, so changing its description in place is enough
        // for it to be written.
        notice.notificationData.achievement.__set_description("کار " + std::to_string(index));
        flood += Protocol::Framer::frame(Protocol::writeEnvelope(notice));
    }
    server.pushBytes(client, flood);
    client.wait(100ms);
    EXPECT_EQ(allIn(client.runtime().stage().aboveOverlays(), "taskBanner").size(),
              Views::DailyTaskBanners::maximumShown);
    client.waitForText("کار 1000");
}

TEST_F(ServerNotices, AFloodOfNoticesInOneReadBuildsOnlyTheAlertThatShows) {
    client.logIn();
    int alertsBuilt = 0;
    // Replaces the alert's factory with one that counts its calls and still returns the real
    // overlay, so the buttons go on working.
    client.runtime().scenes().define(Scenes::AlertOverlay::name, [&] {
        ++alertsBuilt;
        return std::make_unique<Scenes::SceneClasses::AlertOverlayClass>(client.app().ui);
    });
    std::string flood;
    for (int index = 1; index <= 60'000; ++index) {
        // Odd numbers are SoftNotice and even ones PersuasiveMessage. Number 60000 is even, so the
        // alert left standing has the second button clicked below.
        Thrift::NetworkEvent notice = Server::notification(index % 2 ? Type::SoftNotice : Type::PersuasiveMessage,
                                                           "خبر " + std::to_string(index));
        notice.channel = client.app().network.mainSubscriptionChannelName();
        flood += Protocol::Framer::frame(Protocol::writeEnvelope(notice));
    }
    server.pushBytes(client, flood);
    client.wait(400ms);
    EXPECT_EQ(alertsBuilt, 1);
    EXPECT_TRUE(client.shows("خبر 60000"));

    client.clickText("نه");
    EXPECT_EQ(client.overlayName(), "");
    // The menu takes a click again, which it could not do under a further alert of the flood.
    client.click("profile");
    client.waitFor<Scenes::ProfileScene>();
}

/// Notices that come while the game waits for the player's answer to something else.
struct InterruptingNotices : World {
    // A name and a finished tutorial keep the name prompt and the lesson away from the alerts
    // under test.
    InterruptingNotices() {
        client.account().name = "نیما";
        client.account().finishTutorial();
    }

    void push() {
        Thrift::NetworkEvent notice = Server::notification(Type::SoftNotice, "یک خبر");
        notice.channel = client.app().network.mainSubscriptionChannelName();
        server.push(client, notice);
        client.wait(400ms);
    }
    // Two notices cover the alert, yet one click must bring it back: the second notice takes the
    // place of the first and does not hide it as something to return to.
    void expectBackAfterTwoNotices(std::string_view text) {
        client.waitForText(text);
        push();
        push();
        EXPECT_FALSE(client.shows(text));
        client.clickText("بعدا");
        EXPECT_TRUE(client.shows(text)) << text;
        client.wait(600ms);
    }
};

TEST_F(InterruptingNotices, ThePermissionIsStillAskedForAndOnlyOnce) {
    client.system.reported.platform = Engine::Platform::Android;
    // Android asks for permissions at run time from API level 23 on.
    client.system.reported.androidApiLevel = 23;
    client.dialogs.permissionAnswer.grantedPermissions = {"Phone"};
    client.start();
    expectBackAfterTwoNotices("اجازه دسترسی");

    client.tap("firstButton");
    push(); // While the answered alert is still fading.
    client.clickText("بعدا");
    EXPECT_EQ(client.overlayName(), "");
    client.waitFor<Scenes::MainMenuScene>();
}

TEST_F(InterruptingNotices, AFailedLoginIsStillExplainedAndCanStillBeTriedAgain) {
    server.refuseNext(NetworkEventTypesData::Player_Load, "حساب شما بسته است");
    client.start();
    expectBackAfterTwoNotices("حساب شما بسته است");

    client.runtime().dispatch(NetworkEventTypesData::Network_Error{});
    expectBackAfterTwoNotices("اتصال خود به اینترنت");
    // Must be set up before the click that sends the next load. That reply then has a player
    // without an id, which counts as a failed login, while the retry after it gets a plain reply
    // and reaches the menu.
    server.editNext(NetworkEventTypesData::Player_Load,
                    [](auto& reply) { reply.playerLoadResultData.player.__isset.id = false; });
    client.click("firstButton");
    expectBackAfterTwoNotices("خطایی در دریافت اطلاعات");
    client.click("firstButton");
    client.waitFor<Scenes::MainMenuScene>();
}

TEST_F(InterruptingNotices, TheNameIsStillAskedForButNotOnAnotherScene) {
    client.logIn("Player1");
    expectBackAfterTwoNotices("نام خود را وارد کنید");
    // Nothing was typed, so confirming raises a complaint about the empty name, which has to
    // survive notices too.
    client.click("confirmButton");
    expectBackAfterTwoNotices("خالی باشد");
    client.clickText("باشه");

    push();
    // The name prompt was waiting under the notice. Once its scene is gone, closing the next
    // notice must not bring it up over the friends.
    client.runtime().scenes().gotoScene(Scenes::FriendScene{});
    push();
    client.clickText("بعدا");
    EXPECT_EQ(client.overlayName(), "");
}

// A refused profile asks nothing of the player, so it does not return after the notice, unlike the
// alerts above.
TEST_F(InterruptingNotices, AnOrdinaryAlertIsReplacedForGood) {
    client.logIn();
    server.refuseNext(NetworkEventTypesData::Player_Get_Profile, "پروفایل نیست");
    client.click("profile");
    push();
    client.clickText("بعدا");
    EXPECT_EQ(client.overlayName(), "");
}

} // namespace
} // namespace Tests
