/*
 * Follows the login from the start of the app through the loading scene to the main menu, along
 * with its detours: refusals, incomplete replies, lost connections, overtaken logins and notices
 * that arrive midway. The progress bar is the tests' landmark: it stands at 0.5 until the player's
 * data has come and at 1 in the pause before the menu, which is where many tests step in. Server
 * calls such as refuseNext and editNext are made before the request they are meant for, since they
 * act on the next one.
 */
#include "App/Application.h"
#include "Engine/Display/Text.h"
#include "Engine/Widgets/ProgressView.h"
#include "Support/World.h"
#include "server/Messages.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

using NetworkEventTypesData::Game_Join;
using NetworkEventTypesData::Player_Load;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view noConnection = "لطفا از اتصال خود به اینترنت";

struct Login : World {
    Login() {
        // With a chosen name and a finished tutorial, nothing stands between the login and the
        // plain main menu. Tests that want a detour change the account afterwards.
        client.account().name = "نیما";
        client.account().finishTutorial();
    }

    // The channel name is the letter P and the account's id, so id 999 would give "P999".
    [[nodiscard]] std::string ownChannel() const { return "P" + std::to_string(client.account().id); }
    [[nodiscard]] double progress() const { return client.get<Engine::ProgressView>("progressBar").progress(); }
    void waitForReply() {
        // The scene is tested first, so that the progress bar is looked up only while the loading
        // scene is on.
        client.waitUntil([this] { return client.isOn<Scenes::LoadingScene>() && progress() == 1; }, "the reply");
    }
    void editPlayer(const std::function<void(Thrift::PlayerModel&)>& edit) {
        // The edit is captured by value because it runs when the reply is made, after this call
        // has returned and the reference to the argument may be dead.
        server.editNext(Player_Load, [edit](Thrift::NetworkEvent& reply) { edit(reply.playerLoadResultData.player); });
    }
};

TEST_F(Login, TheFirstOneMovesToThePlayersChannelAndTheNextStartFindsTheSameAccount) {
    // The client's clock is set 90s behind the server's, so the time difference learned at login
    // must come out near 90. The tolerance of 2 covers the time the login itself takes.
    client.clock.sinceEpoch -= 90s;
    client.start();
    // At 900ms the client is still connecting and has asked for nothing, which holds the bar at
    // one half.
    client.wait(900ms);
    EXPECT_TRUE(client.shows("در حال اتصال"));
    EXPECT_EQ(progress(), 0.5);
    EXPECT_EQ(server.count(Player_Load), 0);

    client.waitFor<Scenes::MainMenuScene>();
    EXPECT_EQ(client.app().network.mainSubscriptionChannelName(), ownChannel());
    EXPECT_EQ(client.app().mainPlayer.mood, Constants::Default_Mood_Id);
    EXPECT_NEAR(client.app().mainPlayer.timeDelta.count(), 90, 2);
    EXPECT_EQ(client.audio.count("mainMusic"), 1);
    for (const char* event : {"Player Load Called", "Theme 1 Loaded", "Player Loaded Successfully"})
        EXPECT_EQ(client.analytics.count(event), 1) << event;

    // The second login runs on the same client, so it finds what the first one stored.
    client.logIn();
    const auto logins = server.requests(Player_Load);
    ASSERT_EQ(logins.size(), 2);
    // A new player has neither a channel nor a restore code yet, so the first request goes out on
    // the common channel without one. The second goes out on the player's own channel and carries
    // the code.
    EXPECT_EQ(logins[0].channel, "server");
    EXPECT_FALSE(logins[0].playerLoadRequestData.__isset.restore_code);
    EXPECT_EQ(logins[1].channel, ownChannel());
    EXPECT_EQ(logins[1].playerLoadRequestData.restore_code, client.account().restoreCode);
}

TEST_F(Login, TheRestoreCodeIsKeptAsSoonAsItArrivesAndNowhereInTheClear) {
    client.start();
    waitForReply();
    const std::string code = client.account().restoreCode;
    // Checked in the pause, before the menu: a player who quits at this moment must still find the
    // account on the next start.
    EXPECT_EQ(client.vault.values["restoreKey"], code);

    client.waitFor<Scenes::MainMenuScene>();
    // Every stored document and every console line is searched, so a code that slips into a new
    // file or log message is caught too.
    for (const auto& [name, content] : client.files.documents)
        EXPECT_THAT(content, Not(HasSubstr(code))) << name;
    EXPECT_THAT(client.console.lines, testing::Each(Not(HasSubstr(code))));

    // A reply with an empty code must not overwrite the one already kept, either in the vault or
    // in the player's model.
    editPlayer([](auto& player) { player.restore_code.clear(); });
    client.logIn();
    EXPECT_EQ(client.vault.values["restoreKey"], code);
    EXPECT_EQ(client.app().mainPlayer.restoreKey, code);
}

/// Opening the sound device and the music's file takes longer than a frame, and must not fall on the menu's first.
TEST_F(Login, TheMusicIsOpenedInThePauseBeforeTheMenuAndStartsWithIt) {
    client.start();
    waitForReply();
    const auto isMainMusic = [](const std::string& path) { return path.find("mainMusic") != std::string::npos; };
    EXPECT_FALSE(std::ranges::any_of(client.audio.loaded, isMainMusic));

    // This stops inside the pause: the file has been loaded once by now, but playing has to wait
    // for the menu.
    client.wait(700ms);
    EXPECT_TRUE(client.isOn<Scenes::LoadingScene>());
    EXPECT_EQ(std::ranges::count_if(client.audio.loaded, isMainMusic), 1);
    EXPECT_EQ(client.audio.count("mainMusic"), 0);

    client.waitFor<Scenes::MainMenuScene>();
    EXPECT_EQ(client.audio.count("mainMusic"), 1);
}

/// Saving the settings, building the menu and reading its pictures each take about a frame, and longer under load: the
/// frame that shows the menu has none of them to do.
TEST_F(Login, TheSettingsAreSavedAndTheMenuBuiltInFramesBeforeTheOneThatShowsIt) {
    client.start();
    waitForReply();
    // The player's channel name turning up in a stored document marks the moment the settings are
    // saved. Frames are counted from there.
    client.waitUntil(
        [this] {
            return std::ranges::any_of(client.files.documents, [this](const auto& document) {
                return document.second.find(ownChannel()) != std::string::npos;
            });
        },
        "the settings");
    int frames = 0;
    // The limit of 100 ends the loop if the menu does not come. The lower bound below would still
    // hold then, so the checks on the music and the analytics event are needed as well.
    for (; !client.isOn<Scenes::MainMenuScene>() && frames < 100; ++frames)
        client.frame();
    EXPECT_GE(frames, 3); // One builds the menu, one at least reads its pictures, and the last shows it.
    EXPECT_EQ(client.audio.count("mainMusic"), 1);
    EXPECT_EQ(client.analytics.count("Player Loaded Successfully"), 1);
}

TEST_F(Login, TheLoadingSceneIsShowingBeforeAnythingThatBlocksIsTried) {
    client.start();
    EXPECT_TRUE(client.shows("در حال اتصال"));
    // Starting puts the scene up without touching the network. The first attempt to connect falls
    // in the frame after it, so the player sees the scene even if that attempt blocks.
    EXPECT_EQ(client.network.attempts, 0);
    client.frame();
    EXPECT_EQ(client.network.attempts, 1);
}

TEST_F(Login, WithoutAServerEachPressTriesAgain) {
    server.setDown(true);
    client.start();
    client.waitForText(noConnection);
    client.click("firstButton");
    // One attempt came from the start and one from the press. The client adds none by itself.
    EXPECT_EQ(client.network.attempts, 2);
    EXPECT_TRUE(client.shows(noConnection));

    server.setDown(false);
    client.click("firstButton");
    client.waitFor<Scenes::MainMenuScene>();
}

TEST_F(Login, ARefusalIsShownAndNothingIsRetried) {
    server.refuseNext(Player_Load, "حساب شما بسته است");
    client.start();
    client.waitForText("حساب شما بسته است");
    client.clickText("باشه");
    // Five seconds leave room for an unwanted retry. The bar at one half and the single request
    // show that there was none.
    client.wait(5s);
    EXPECT_TRUE(client.isOn<Scenes::LoadingScene>());
    EXPECT_EQ(client.overlayName(), "");
    EXPECT_EQ(progress(), 0.5);
    EXPECT_EQ(server.count(Player_Load), 1);
}

TEST_F(Login, WhatWaitedForAnOvertakenLoginShowsOverTheRefusalOfTheNext) {
    client.logIn();
    client.start();
    waitForReply();
    // The notice arrives in the pause after the reply and is held back for the menu. Going to the
    // loading scene again overtakes that login, so the menu it waited for does not come from it.
    server.notify(client, Constants::In_Game_Notification_Type::SoftNotice, "یک خبر");
    client.wait(100ms);
    server.refuseNext(Player_Load, "حساب شما بسته است");
    client.runtime().scenes().gotoScene(Scenes::LoadingScene{});
    // The notice is on top and has to be answered first, and the refusal is still there beneath
    // it.
    client.waitForText("یک خبر");
    client.clickText("بعدا");
    client.waitForText("حساب شما بسته است");
}

TEST_F(Login, AnErrorThatNobodyAskedForInThePauseLetsNoNoticeGoBeforeTheMenu) {
    client.logIn();
    client.start();
    waitForReply();
    // The error answers no request. If it ended the pause for notices, the one sent next would
    // appear over the loading scene and be closed by the change to the menu.
    server.push(client, Server::errorMessage("خطای بی‌جا", ownChannel()));
    server.notify(client, Constants::In_Game_Notification_Type::SoftNotice, "یک خبر");
    client.waitFor<Scenes::MainMenuScene>();
    client.wait(1s);
    EXPECT_TRUE(client.shows("یک خبر"));
}

TEST_F(Login, AReplyWithoutAnIdIsNotBelievedAndThePlayerMayTryAgain) {
    client.logIn();
    editPlayer([](auto& player) {
        // Clearing the flag makes the id absent from the reply, although the rest of it looks
        // complete. The odd restore code shows whether any part of such a reply is stored.
        player.__isset.id = false;
        player.restore_code = "nobody's";
    });
    client.start();
    client.waitForText("خطایی در دریافت اطلاعات");
    EXPECT_EQ(client.vault.values["restoreKey"], client.account().restoreCode);
    // Only one reply was edited, so the new attempt gets a proper one and succeeds.
    client.clickText("باشه");
    client.waitFor<Scenes::MainMenuScene>();
}

TEST_F(Login, AReplyWithOnlyWhatIsRequiredStillGivesAMenu) {
    server.editNext(Player_Load, [](Thrift::NetworkEvent& reply) {
        auto& result = reply.playerLoadResultData;
        // All optional results are marked absent first and the player is then put back, since
        // without it there would be nothing to load.
        result.__isset = {};
        result.__isset.player = true;
        auto& has = result.player.__isset;
        has.name = has.rank = has.mood = has.theme_id = has.tutorial_id = has.tutorial_index = false;
        // Amounts below zero are sent on purpose: -5 gold has to appear as zero. The missing rank
        // shows as a dash, and the missing theme is not written to the settings.
        result.player.gold = result.player.level = -5;
    });
    client.logIn();
    EXPECT_TRUE(client.shows("رتبه‌ی -"));
    EXPECT_EQ(client.get<Engine::Text>("goldLabel").text(), "۰");
    EXPECT_THAT(client.files.documents["settings.txt"], Not(HasSubstr("themeId")));
}

TEST_F(Login, AThemeThatDoesNotExistGivesTheFirst) {
    for (const int themeId : {0, 2, -7}) {
        editPlayer([themeId](Thrift::PlayerModel& player) { player.__set_theme_id(themeId); });
        client.logIn();
        // The event reports the id that the server sent, while the folder is that of theme 1. For
        // -7 the event is "Theme -7 Loaded" and the path still "Assets/Theme1/".
        EXPECT_EQ(client.analytics.count("Theme " + std::to_string(themeId) + " Loaded"), 1);
        EXPECT_EQ(client.app().ui.paths.Theme_Folder, "Assets/Theme1/");
    }
}

TEST_F(Login, OneThatIsOvertakenIsDroppedAtWhateverStepItStands) {
    // The two delays stop the first login at different steps. At 500ms it has sent nothing yet, as
    // the test of the first login sees no request even at 900ms; 1500ms lies beyond that point.
    for (const auto headStart : {500ms, 1500ms}) {
        // The client is kept for both turns, so events of the turn before would spoil the count of
        // 1.
        client.analytics.events.clear();
        client.start();
        client.wait(headStart);
        const int sentBefore = server.count(Player_Load);
        // The next reply comes twice, and the login must still finish once.
        server.doubleNext(Player_Load);
        client.runtime().scenes().gotoScene(Scenes::LoadingScene{});
        client.wait(1900ms);
        // The new login runs its full length: 1.9s after it began, nothing left of the old one may
        // have opened the menu early.
        EXPECT_TRUE(client.isOn<Scenes::LoadingScene>());
        client.wait(3s);
        EXPECT_EQ(server.count(Player_Load), sentBefore + 1);
        EXPECT_EQ(client.analytics.count("Player Loaded Successfully"), 1);
    }
}

TEST_F(Login, AfterALostConnectionNoScreenShowsTheEmptyPlayerOfTheNewOne) {
    client.logIn();
    // The id is copied before the connection is lost, because the player's model is replaced when
    // a new one is made.
    const std::string id = client.app().mainPlayer.id;
    server.setDown(true);
    client.click("profile");
    client.waitForText(noConnection);

    server.setDown(false);
    client.click("firstButton");
    EXPECT_TRUE(client.isOn<Scenes::LoadingScene>());
    client.waitFor<Scenes::MainMenuScene>();
    EXPECT_EQ(client.app().mainPlayer.id, id);
    // Coming back to the menu must not start the music a second time.
    EXPECT_EQ(client.audio.count("mainMusic"), 1);
}

TEST_F(Login, ARoundDoesNotOutliveItsConnectionEvenIfNoNewOneCanBeMade) {
    client.logIn();
    client.click("gameRequestButton");
    // The visible count-down means that the round is already about to begin when the connection
    // goes.
    client.waitUntil([this] { return client.find("countDown") != nullptr; }, "the count-down");
    server.setDown(true);
    client.runtime().dispatch(NetworkEventTypesData::Network_Error{});
    client.waitForText(noConnection);
    client.click("firstButton");
    // With the server still down, ten seconds give the abandoned round ample time to open its
    // scene, which it must not do.
    client.wait(10s);
    EXPECT_TRUE(client.isOn<Scenes::LoadingScene>());

    server.setDown(false);
    client.click("firstButton");
    client.waitFor<Scenes::MainMenuScene>();
}

TEST_F(Login, ASavedChannelOfAnotherAccountIsLeft) {
    // The settings name a channel that is not this account's. The login has to replace it both in
    // the connection and in the file, and a notice must get through afterwards.
    client.files.documents["settings.txt"] = R"({"subscriptionChannelName": "P999"})";
    client.logIn();
    server.notify(client, Constants::In_Game_Notification_Type{7}, "خوش آمدی");
    client.waitForText("خوش آمدی");
    EXPECT_EQ(client.app().network.mainSubscriptionChannelName(), ownChannel());
    EXPECT_THAT(client.files.documents["settings.txt"], HasSubstr(ownChannel()));
}

TEST_F(Login, OnAndroidItWaitsForTheAnswerAboutThePhoneState) {
    client.system.reported.platform = Engine::Platform::Android;
    // From API level 23 on, Android asks for such permissions while the app runs, so the login has
    // an answer to wait for.
    client.system.reported.androidApiLevel = 23;
    client.dialogs.permissionAnswer.grantedPermissions = {"Phone"};
    client.start();
    client.wait(3s);
    // Three seconds are more than a login needs to send its request, so the zero means that it is
    // being held back.
    EXPECT_EQ(server.count(Player_Load), 0);
    client.click("firstButton");
    client.waitFor<Scenes::MainMenuScene>();
}

/// A notice that comes after the answer, over the loading scene, which the login's first screen would close.
struct LateNotice {
    // Names the case in the test's name and in failure messages, so it may hold only letters,
    // digits and underscores and must differ from case to case.
    const char* what;
    /// On a new install it comes on the player's own channel while the menu is prepared; else, in the pause after the
    /// answer.
    bool isFirstStart = false;
    const char* name = "نیما";
    // When false, the account loses its number, and the gate that asks for one keeps the client on
    // the loading scene.
    bool hasNumber = true;
    Constants::In_Game_Notification_Type type = Constants::In_Game_Notification_Type::SoftNotice;
    const char* answer = "بعدا";
    std::string_view overlayAfter; ///< Of a notice that does not lead elsewhere.

    // GoogleTest finds this function by argument-dependent lookup. Without it, a failure would
    // print the raw bytes of the structure.
    friend void PrintTo(const LateNotice& notice, std::ostream* out) { *out << notice.what; }
};

struct NoticeAtTheEndOfTheLogin : Login, testing::WithParamInterface<LateNotice> {};

TEST_P(NoticeAtTheEndOfTheLogin, WaitsForTheFirstScreenAndShowsOnceOverIt) {
    const LateNotice& notice = GetParam();
    // An earlier login turns the start below into that of a known player, whose answer already
    // comes on the player's own channel.
    if (!notice.isFirstStart)
        client.logIn();
    client.account().name = notice.name;
    if (!notice.hasNumber)
        client.account().mobileNumber.clear();
    server.befriend(client.account(), server.addPlayer("سارا"));
    client.start();
    if (notice.isFirstStart) {
        // A loaded player while the loading scene is still on marks the short time in which the
        // menu is being prepared.
        client.waitUntil([this] { return client.isOn<Scenes::LoadingScene>() && client.app().mainPlayer.isLoaded(); },
                         "the own channel");
    } else {
        waitForReply();
    }
    server.notify(client, notice.type, "یک خبر");
    client.wait(2s);
    ASSERT_TRUE(client.shows("یک خبر"));
    EXPECT_EQ(client.sceneName(), notice.hasNumber ? Scenes::MainMenuScene::name : Scenes::LoadingScene::name);

    client.clickText(notice.answer);
    client.wait(1s);
    EXPECT_FALSE(client.shows("یک خبر"));
    // Accepting an invitation leads into a game, so the request is checked instead of an overlay.
    // In the other cases overlayAfter must be on top, and its empty default means that no overlay
    // is.
    if (notice.type == Constants::In_Game_Notification_Type::GameWithFriends) {
        ASSERT_EQ(server.count(Game_Join), 1);
        EXPECT_EQ(server.requests(Game_Join).front().gameJoinRequestData.game_type,
                  static_cast<int>(Constants::Game_Types::WithFriends));
    } else {
        EXPECT_EQ(client.overlayName(), notice.overlayAfter);
    }
}

constexpr auto invitation = Constants::In_Game_Notification_Type::GameWithFriends;
INSTANTIATE_TEST_SUITE_P(, NoticeAtTheEndOfTheLogin,
                         testing::Values(LateNotice{.what = "AnUpdate"},
                                         LateNotice{.what = "AnInvitation", .type = invitation, .answer = "بله"},
                                         LateNotice{.what = "AnInvitationOnTheFirstStart",
                                                    .isFirstStart = true,
                                                    .type = invitation,
                                                    .answer = "بله"},
                                         LateNotice{.what = "AfterItTheNewPlayerIsAskedForAName",
                                                    .name = "Player1",
                                                    .overlayAfter = Scenes::SetNameOverlay::name},
                                         LateNotice{.what = "AfterItTheGateComesBack",
                                                    .hasNumber = false,
                                                    .overlayAfter = Scenes::MobileNumberVerificationOverlay::name}),
                         [](const auto& test) { return std::string(test.param.what); });

} // namespace
} // namespace Tests
