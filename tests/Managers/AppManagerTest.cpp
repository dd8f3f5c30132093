/*
 * Runs the app's frame on a headless device: display sizes, reminders, analytics, error alerts,
 * push, sound and one effect. AppFrame builds an AppManager with its collaborators but does not
 * initialise it, so a test can first change the device or add listeners and then call start. From
 * there the tests act through the device or by dispatching events to the runtime, and read the
 * results from the device's fakes.
 */
#include "Managers/AppManager.h"

#include "Data/Definitions/EventData.h"
#include "Data/Definitions/NetworkEventTypesData.h"
#include "Data/Settings.h"
#include "Engine/Headless/Device.h"
#include "Engine/Rendering/AssetIndex.h"
#include "Engine/Rendering/PictureFile.h"
#include "Engine/Scenes/Scene.h"
#include "Libs/FlurryLibrary.h"
#include "Managers/EffectManager.h"
#include "Managers/NotificationManager.h"
#include "Models/PlayerModel.h"
#include "Support/UiTest.h"
#include "config.h"

namespace Tests {
namespace {

using namespace testing;
using Engine::KeyEvent;

// The order of the members matters: analytics, player and manager are built from the members above
// them.
struct AppFrame : UiTest {
    const Data::Settings settings{.Flurry_Android_API_KEY = "ANDROID", .Flurry_iOS_API_KEY = "OTHER"};
    Libs::FlurryLibrary analytics{device.analytics, settings};
    Models::PlayerModel player{device.system.info(), settings._storeId};
    Models::SettingsModel::Storage storage{runtime.services()};
    Managers::AppManager manager{runtime, settings, analytics, alerts, player, storage};
    Engine::Scope scope{runtime};

    void start() {
        // Empty scenes under the real names are enough, since the tests only ask which scene is
        // current.
        for (const auto name : {Scenes::LoadingScene::name, Scenes::MainMenuScene::name})
            runtime.scenes().define(name, [this] { return std::make_unique<Engine::Scene>(runtime); });
        manager.init();
        device.frame();
    }
};

TEST(Display, TheContentAreaKeepsTheScreensShape) {
    const struct {
        Engine::PixelSize screen;
        // The width is 320 and the height follows, rounded down: 320 * 1920 / 1080 = 568.9 gives
        // 568. On 768 by 1024 that would be only 426, so there the height is 480 and the width
        // grows to 360.
        Engine::Size content;
    } cases[] = {
        {{1080, 1920}, {320, 568}}, {{768, 1024}, {360, 480}}, {{640, 960}, {320, 480}}, {{1080, 2400}, {320, 711}}};
    for (const auto& [screen, content] : cases)
        EXPECT_EQ(Config::display(screen, {}).content, content) << screen.width << 'x' << screen.height;
    EXPECT_THAT(Config::display({1080, 1920}, {._imageQuality = "HD"}).imageSuffixes, SizeIs(2));
}

TEST(Display, AScreen1080PixelsWideHasAnOverlaysPanelAtTheSizeThatItShowsIt) {
    Engine::Device device;
    const Engine::DisplayConfig config = Config::display({1080, 1920}, {});
    Engine::AssetIndex assets(device.boot(config));
    // 1080 / 320 = 3.375, so the panel is 568 * 3.375 = 1917 pixels high and not the screen's
    // 1920, because the content height was rounded down before.
    const double scale = 1080 / config.content.width;
    const QString panel = assets.imageFile("Assets/Theme1/Overlay/alertBackground.png", scale);
    EXPECT_EQ(Engine::pictureSize(panel), QSize(1080, qRound(config.content.height * scale)));
}

TEST_F(AppFrame, RemindersExistOnlyInTheBackgroundAndTheTimeAwayIsReported) {
    std::vector<std::chrono::seconds> timesAway;
    // Has to listen before start, so that nothing reported during the start is missed.
    scope.listen([&](const EventData::App_Resumed& event) { timesAway.push_back(event.suspensionTime); });
    start();
    // A resume without a suspension before it reports 0 s, the first entry expected below.
    device.resume();

    device.suspend();
    using Reminder = Engine::FakeLocalNotifications::Scheduled;
    EXPECT_THAT(device.localNotifications.scheduled,
                ElementsAre(Field(&Reminder::delay, 24h), Field(&Reminder::delay, 168h)));
    // The clock moves 90 s while the app is suspended, which is the time away that the next resume
    // reports.
    device.frame(90s);
    device.resume();
    EXPECT_THAT(timesAway, ElementsAre(0s, 90s));
    EXPECT_THAT(device.localNotifications.scheduled, IsEmpty());
}

TEST_F(AppFrame, AndroidHasItsOwnKeyAndSwallowsTheBackKey) {
    // Set after analytics was constructed but before init, so the key must be chosen by the
    // platform seen at init.
    device.system.reported.platform = Engine::Platform::Android;
    start();
    EXPECT_EQ(device.analytics.key, "ANDROID");
    EXPECT_TRUE(runtime.key("back", KeyEvent::Phase::Up));
    EXPECT_FALSE(runtime.key("back", KeyEvent::Phase::Down));
    EXPECT_FALSE(runtime.key("a", KeyEvent::Phase::Up));
}

TEST_F(AppFrame, ErrorsAreReportedAsCrashesButOnlyByReleaseBuilds) {
    start();
    runtime.dispatch(Engine::UnhandledError{"It broke."});
    // Writes to the same fake as the fixture's library, so a debug build that did log would make
    // two events below.
    Libs::FlurryLibrary(device.analytics, {._buildType = "debug"}).logEvent("Unheard");
    ASSERT_THAT(device.analytics.events, SizeIs(1));
    EXPECT_EQ(device.analytics.events[0].name, "Crash");
    EXPECT_THAT(device.analytics.events[0].parameters, ElementsAre(Pair("description", "It broke.")));
}

TEST_F(AppFrame, AnUnreadableMessageLeadsToTheMenuOnlyWhenThereIsAPlayer) {
    start();
    // An empty id means that there is no player yet; then the alert's button has to leave the app
    // in the loading scene.
    for (const auto& [id, scene] : {std::pair{"", Scenes::LoadingScene::name}, {"42", Scenes::MainMenuScene::name}}) {
        player.id = id;
        // As if a request were under way: the alert must still be within reach of a tap.
        runtime.setActivityIndicator(true);
        runtime.dispatch(NetworkEventTypesData::Thrift_Unhandled_Error{});
        device.advance(1s);
        device.tapText("باشه");
        EXPECT_EQ(runtime.scenes().currentSceneName(), scene);
        EXPECT_EQ(runtime.scenes().currentOverlayName(), "");
    }
}

TEST_F(AppFrame, PushTagsTheDeviceOnceAndNoticesOnlyInvitations) {
    const auto notifications = std::make_unique<Managers::NotificationManager>(runtime, settings);
    // Without a push token there is nothing to tag yet.
    device.push.deliverIds({.userId = "user"});
    EXPECT_THAT(device.push.tags, IsEmpty());
    // The second round reports a new device id, yet the tag keeps the first one.
    for (const char* deviceId : {"first", "reinstalled"}) {
        device.system.reported.deviceId = deviceId;
        device.push.deliverIds({.userId = "user", .pushToken = "token"});
        EXPECT_THAT(device.push.tags, ElementsAre(Pair("udid", "first")));
    }

    using Data = Engine::Push::Tags;
    device.push.deliverNotification({});
    device.push.deliverNotification({.additionalData = Data{{"game_invitation", "false"}, {"other", "true"}}});
    EXPECT_FALSE(notifications->isOpennedGamewithGameRequestNotification);
    // The value is compared with "false" and not read as a truth value: "0" still counts as an
    // invitation.
    device.push.deliverNotification({.additionalData = Data{{"game_invitation", "0"}}});
    EXPECT_TRUE(notifications->isOpennedGamewithGameRequestNotification);
}

TEST_F(AppFrame, MusicThatIsPlayingPlaysOnWhileEffectsOverlap) {
    for (int i = 0; i < 2; ++i) {
        audio.playMusic(Data::MusicData::mainMusic);
        audio.playEffect(Data::SFXData::timeTick);
    }
    EXPECT_EQ(device.audio.count("mainMusic"), 1);
    EXPECT_EQ(device.audio.count("timeTick"), 2);
    // Two sounds played twice each are loaded once each.
    EXPECT_THAT(device.audio.loaded, SizeIs(2));
}

TEST_F(AppFrame, APunchSqueezesOvershootsAndSettles) {
    auto& cell = stage.add<Engine::Group>();
    bool isDone = false;
    Managers::EffectManager::punchEffect(cell, [&] { isDone = true; });
    for (const double scale : {0.8, 1.1, 1.0}) {
        EXPECT_FALSE(isDone);
        device.advance(100ms);
        // Compared exactly, so each step of 100 ms has to end on its target value and not merely
        // near it. The callback comes with the last step, at 300 ms.
        EXPECT_EQ(cell.xScale(), scale);
    }
    EXPECT_TRUE(isDone);
}

} // namespace
} // namespace Tests
