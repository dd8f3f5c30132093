/*
 * Checks what the main menu shows about the player, where its buttons lead, and what it puts
 * before the player on arrival: the question for a name, a waiting invitation or the news that a
 * game has ended. Tests log in first and then change the player's model, a server reply or the
 * notification flag, and visit the menu again where it has to read them anew. The last test runs a
 * client of its own in the middle of the tutorial.
 */
#include "App/Application.h"
#include "Components/UIComponents/ProgressBarComponent.h"
#include "Data/Definitions/EventData.h"
#include "Support/World.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

using namespace NetworkEventTypesData;
using Params = Scenes::MainMenuScene::Params;

constexpr std::string_view invitation = "دوستات تو رو به یه بازی دعوت کردن";
constexpr std::string_view endedGame = "بازی که بهش دعوت شده بودید، تموم شده.";

struct MainMenu : World {
    // An empty optional and a default Params are different visits: only the second one reports an
    // ended game, as a test below shows.
    void revisit(std::optional<Params> params = {}) {
        client.runtime().scenes().gotoScene(Scenes::MainMenuScene{params});
        client.wait(600ms);
    }
    void logInInvited(const std::string& name) {
        server.editNext(Player_Load, [](auto& reply) { reply.playerLoadResultData.game_invitation = true; });
        client.logIn(name);
        client.wait(600ms);
    }
    // Sets the flag that tells the menu that the app was opened from a push about a game.
    void openInvitingPush() { client.app().notifications.isOpennedGamewithGameRequestNotification = true; }
};

TEST_F(MainMenu, TheHeaderAndTheBadgeFollowThePlayer) {
    client.logIn();
    EXPECT_FALSE(client.showsImage("badge.png"));
    Models::PlayerModel& player = client.app().mainPlayer;
    player.level = 7;
    player.xp = 207;
    player.rank = 1234;
    player.unclaimedAchievements = 3;
    // The model was changed directly, without an event, so the menu is entered again to pick up
    // the new values.
    revisit();
    EXPECT_THAT(client.visibleTexts(), testing::IsSupersetOf({"۷", " رتبه‌ی۱۲۳۴", "۳"}));
    const auto& bar = client.get<Components::UIComponents::ProgressBarComponent>("mainMenuProgressBar");
    EXPECT_NEAR(bar.fillLength(), bar.width() / 2, 2);

    player.gold = 4321;
    // The event carries 1 but the label must show 4321: the amount is read from the player and the
    // event only says when.
    client.runtime().dispatch(EventData::Update_Gold{.value = 1});
    // Here it is the event that counts: the player's model still holds 3 unclaimed achievements,
    // yet the badge goes at the event's 0.
    client.runtime().dispatch(EventData::Update_unclaimed_Tasks_Badge{.value = 0});
    EXPECT_TRUE(client.shows("۴۳۲۱"));
    EXPECT_FALSE(client.showsImage("badge.png"));
}

TEST_F(MainMenu, EveryButtonLeadsToItsScreen) {
    const std::pair<const char*, std::string_view> ways[] = {{"gameRequestButton", Scenes::WaitingScene::name},
                                                             {"profile", Scenes::ProfileScene::name},
                                                             {"friendButton", Scenes::FriendScene::name},
                                                             {"rankButton", Scenes::RankingScene::name},
                                                             {"taskButton", Scenes::DailyTasksOverlay::name}};
    for (const auto& [button, screen] : ways) {
        // Each turn needs a new login, because the button before it has led away from the menu.
        client.logIn();
        client.click(button);
        // Some ways end in a scene and others in an overlay, so the name is looked for in both
        // places.
        EXPECT_THAT(screen, testing::AnyOf(client.sceneName(), client.overlayName()));
        EXPECT_FALSE(client.isWaiting()) << button;
    }
}

TEST_F(MainMenu, ARequestThatFailsIsExplainedAndLeavesTheMenuUsable) {
    client.logIn();
    const auto expectAlert = [this](std::string_view button, std::string_view text) {
        client.click(button);
        EXPECT_TRUE(client.shows(text)) << text;
        client.clickText("باشه");
        EXPECT_TRUE(client.isOn<Scenes::MainMenuScene>());
        EXPECT_EQ(client.overlayName(), "");
    };
    server.refuseNext(Player_Get_Profile, "پروفایل نیست");
    expectAlert("profile", "پروفایل نیست");
    server.refuseNext(Achievement_Get_All, "ماموریت نیست");
    expectAlert("taskButton", "ماموریت نیست");
    // This reply is no refusal but lacks its list, so it brings no explanation of its own and the
    // general message has to appear.
    server.editNext(Achievement_Get_All, [](auto& reply) { reply.achievementGetAllData.__isset.achievements = false; });
    expectAlert("taskButton", "خطایی در دریافت اطلاعات از سرور رخ داده است.");
}

TEST_F(MainMenu, APlayerWithoutANameIsAskedForOneAndForNothingElse) {
    // An invitation is waiting as well, but the question for the name has to come first and alone.
    logInInvited("Player123");
    EXPECT_TRUE(client.isOn<Scenes::SetNameOverlay>());
}

TEST_F(MainMenu, AnInvitationThatWaitedIsOfferedAfterTheLogin) {
    server.befriend(client.account(), server.addPlayer("سارا"));
    logInInvited("نیما");
    EXPECT_TRUE(client.shows(invitation));
    openInvitingPush();
    client.clickText("بله");
    EXPECT_EQ(server.requests(Game_Join).at(0).gameJoinRequestData.game_type,
              static_cast<int>(Constants::Game_Types::WithFriends));
    // Accepting uses up the flag. Left set, it would make a later visit report an ended game.
    EXPECT_FALSE(client.app().notifications.isOpennedGamewithGameRequestNotification);
}

TEST_F(MainMenu, APushToAGameThatHasEndedIsExplainedOnceAndNotOnAPlainVisit) {
    client.logIn();
    openInvitingPush();
    // A plain visit neither reports the ended game nor uses up the flag, so the next visit with
    // Params can still explain it, once.
    revisit();
    EXPECT_FALSE(client.shows(endedGame));
    revisit(Params{});
    EXPECT_TRUE(client.shows(endedGame));
    client.clickText("باشه");
    revisit(Params{});
    EXPECT_FALSE(client.shows(endedGame));
}

TEST_F(MainMenu, WhileTheTutorialPointsAtPlayNothingElseAnswersEvenOnATallPhone) {
    // A size of 324 by 720 is a ratio of 9 to 20. The buttons must stay blocked over all of that
    // height.
    Client tall{server, {324, 720}};
    tall.account().tutorialIndex = 11;
    tall.account().tutorialId = 110;
    tall.start();
    tall.waitFor<Scenes::MainMenuScene>();
    for (const char* button : {"settingsButton", "rankButton", "taskButton", "profile", "friendButton"}) {
        tall.click(button);
        EXPECT_TRUE(tall.isOn<Scenes::MainMenuScene>() && tall.overlayName().empty()) << button;
    }
    tall.click("gameRequestButton");
    EXPECT_TRUE(tall.isOn<Scenes::GameScene>());
    // The tutorial's game begins without a request to join, and the step moves on from 110 to 120.
    EXPECT_EQ(server.count(Game_Join), 0);
    EXPECT_EQ(tall.account().tutorialId, 120);
}

} // namespace
} // namespace Tests
