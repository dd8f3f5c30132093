#include "Data/Definitions/NetworkEventTypesData.h"
#include "Support/World.h"
#include "server/Messages.h"

namespace Tests {
namespace {

using Type = Constants::In_Game_Notification_Type;
using ServerNotices = World;

TEST_F(ServerNotices, EachKindOfAlertHasItsButtonsAndOnlyAnUpdateOpensItsLink) {
    const std::string link = "https://example.com/update";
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
        client.dialogs.openedURLs.clear();
        server.notify(client, notice.type, "یک خبر", notice.url);
        client.wait(400ms);
        EXPECT_THAT(client.visibleTexts(), testing::IsSupersetOf({notice.title, "یک خبر"}));
        EXPECT_EQ(client.find("secondButton") != nullptr, notice.secondButton != nullptr);
        if (notice.secondButton) {
            EXPECT_THAT(client.visibleTexts(), testing::Contains(notice.secondButton));
        }

        client.clickText(notice.pressed);
        EXPECT_EQ(client.dialogs.openedURLs, std::vector<std::string>(notice.opensLink, link));
        EXPECT_EQ(client.overlayName(), "");
        EXPECT_TRUE(client.isOn<Scenes::MainMenuScene>());
    }
}

TEST_F(ServerNotices, AnInvitationLeadsToAGameWithFriendsButNeverInterruptsALoginOrARound) {
    const auto isInvitationShown = [this] {
        server.notify(client, Type::GameWithFriends, "بیا بازی");
        client.wait(400ms);
        return client.shows("بیا بازی");
    };
    client.logIn();
    client.start();
    client.wait(1200ms);
    EXPECT_FALSE(isInvitationShown());

    client.waitFor<Scenes::MainMenuScene>();
    client.click("gameRequestButton");
    client.waitFor<Scenes::GameScene>();
    EXPECT_FALSE(isInvitationShown());

    client.logIn();
    server.befriend(client.account(), server.addPlayer("سارا"));
    ASSERT_TRUE(isInvitationShown());
    client.clickText("بله");
    EXPECT_EQ(server.requests(NetworkEventTypesData::Game_Join).back().gameJoinRequestData.game_type,
              static_cast<int>(Constants::Game_Types::WithFriends));
}

TEST_F(ServerNotices, ATaskShowsItsBannerAndNoAlert) {
    client.logIn();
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
}

} // namespace
} // namespace Tests
