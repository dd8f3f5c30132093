#include "Support/World.h"

#include "App/Application.h"
#include "Engine/Display/Stage.h"
#include "Engine/Display/Text.h"
#include "Engine/Widgets/TextField.h"
#include "Protocol/Envelope.h"
#include "Protocol/Framer.h"
#include "server/Messages.h"
#include "server/World.h" // IWYU pragma: keep

#include <filesystem>

namespace Tests {
namespace {

using namespace testing;
using namespace Scenes;
using Form = Engine::Dialogs::Share::Form;

struct Profile : World {
    void open() {
        client.logIn();
        client.click("profile");
        ASSERT_TRUE(client.isOn<ProfileScene>());
    }
    // Finds the row through the tick's parent, so the label must sit somewhere below the same
    // parent as the tick. The count guards against a second tick left on the mood chosen before.
    bool isTicked(std::string_view label) {
        const auto ticks = std::ranges::count(client.visibleObjects(), "moodTick", &Engine::DisplayObject::id);
        bool isInTickedRow = false;
        client.get("moodTick").parent()->forEachDescendant([&](Engine::DisplayObject& part) {
            const auto* text = dynamic_cast<const Engine::Text*>(&part);
            isInTickedRow |= text && text->text() == label;
        });
        return ticks == 1 && isInTickedRow;
    }
};

TEST_F(Profile, ShowsTheStatisticsAndKeepsThoseThatALaterReplyLacks) {
    client.account().totalGames = 37;
    open();
    EXPECT_THAT(client.visibleTexts(), IsSupersetOf({"۳۷", "۰", "-", "-", "شاد"}));
    // Kept to compare with the second visit: a view left behind by the first one would raise the
    // count.
    const std::size_t objects = client.runtime().stage().objectCount();

    client.click("backButton");
    // The two counts add up to the "۵" expected below: 1 + 4.
    client.account().timesFound = {{"کتابخانه", 1}, {"باد", 4}};
    // Clearing the flag makes the reply lack the field, so the "۳۷" below can only come from what
    // the client already knew.
    server.editNext("player_get_profile",
                    [](Thrift::NetworkEvent& reply) { reply.playerGetProfileResultData.__isset.total_games = false; });
    client.click("profile");
    EXPECT_THAT(client.visibleTexts(), IsSupersetOf({"۳۷", "۵", "کتابخانه", "باد"}));
    EXPECT_EQ(client.runtime().stage().objectCount(), objects);
}

TEST_F(Profile, SharesAPictureWithTheGreetingAndTheLink) {
    client.system.reported.platform = Engine::Platform::Android;
    open();
    client.click("shareButton");
    // The second share differs from the first by the missing link alone, which lets the last
    // expectation compare the two texts exactly.
    client.app().mainPlayer.socialLink.reset();
    client.click("shareButton");
    // The third click must record no share, hence two shares after three clicks.
    client.dialogs.isSharingAvailable = false;
    client.click("shareButton");

    const auto& shares = client.dialogs.shares;
    ASSERT_THAT(shares, SizeIs(2));
    EXPECT_EQ(shares[0].form, Form::Chooser);
    // file_size throws if the file is not there, so this also proves that the picture was written.
    // The lower bound rules out an empty or nearly empty image.
    EXPECT_GT(std::filesystem::file_size(shares[0].imageFile.value()), 10'000U);
    EXPECT_THAT(shares[1].text, AllOf(StartsWith("سلام، "), EndsWith("رقابت کنیم. ")));
    EXPECT_EQ(shares[0].text, shares[1].text + "\n لینک دریافت:https://example.com/tiluka");
}

TEST_F(Profile, AMoodTravelsAsItsPositionAndSurvivesARestart) {
    open();
    client.click("moodRow");
    EXPECT_TRUE(isTicked("شاد"));
    client.clickText("خجل");
    EXPECT_TRUE(isTicked("خجل"));
    client.click("confirmButton");
    EXPECT_EQ(client.overlayName(), "");
    EXPECT_TRUE(client.shows("خجل"));
    // The account stores the mood as a number, and "خجل" stands at 3.
    EXPECT_EQ(client.account().mood, 3);

    // Logs in anew, so the mood has to come back from the account rather than from the row just
    // edited.
    open();
    EXPECT_TRUE(client.shows("خجل"));
}

TEST_F(Profile, ARefusedMoodChangesNothingAndOneOffTheListIsTheDefault) {
    client.account().mood = 9;
    open();
    client.click("moodRow");
    client.clickText("عاشق");
    // Armed after the choice and before the confirmation, so the refusal meets the request that
    // carries the new mood.
    server.refuseNext("player_set_info", "نشد");
    client.click("confirmButton");
    EXPECT_TRUE(client.shows("نشد"));
    client.click("firstButton");

    client.click("moodRow");
    // Position 9 is still on the list, and the tick is back on it: the refused choice was dropped.
    EXPECT_TRUE(isTicked("ساکت"));
    // The reply overrides what was sent. 10 lies past the list, so the screen falls back to "شاد",
    // the mood a fresh account shows.
    server.editNext("player_set_info", [](Thrift::NetworkEvent& reply) { reply.playerSetInfoData.player.mood = 10; });
    client.click("confirmButton");
    EXPECT_TRUE(client.shows("شاد"));
}

struct Name : World {
    Name() {
        client.logIn("");
        // Goes to the menu directly with the new-player flag. The wait after it gives the name
        // overlay time to appear before a test taps its field.
        client.runtime().scenes().gotoScene(MainMenuScene{.params = {{.isNewPlayer = true}}});
        client.wait(600ms);
    }
    // Does not clear the field first. That works for repeated calls because a refusal leaves the
    // field empty, which the tests check.
    void submit(const std::string& name) {
        client.tap("nameField");
        client.type(name);
        client.click("confirmButton");
    }
};

TEST_F(Name, IsAskedForAgainUntilItFitsSixteenBytesAndTheServerAcceptsIt) {
    // The limit counts UTF-8 bytes, not letters: 17 Latin letters take 17 bytes and nine Persian
    // ones take 18, so both are too long.
    const std::pair<std::string, std::string> refused[] = {{"", "خالی باشد"},
                                                           {"abcdefghijklmnopq", "طولانی است"},
                                                           {"ابپتثجچحخ", "طولانی است"},
                                                           {"  ", "این نام پذیرفته نیست."}};
    for (const auto& [name, reason] : refused) {
        submit(name);
        EXPECT_TRUE(client.shows(reason)) << name;
        client.clickText("باشه");
        EXPECT_EQ(client.get<Engine::TextField>("nameField").text(), "");
    }
    // Four names were refused, but one request was sent: the client itself turns down the empty
    // and the long ones, and the server the two spaces.
    EXPECT_EQ(server.count("player_set_info"), 1);

    // Eight Persian letters of two bytes each make exactly 16, the longest name that fits.
    submit("ابپتثجچح");
    EXPECT_EQ(client.overlayName(), "");
    EXPECT_EQ(client.account().name, "ابپتثجچح");
    EXPECT_FALSE(server.requests("player_set_info").back().playerSetInfoData.player.__isset.mood);
}

// A mood is sent together with the name, so a name that was missed would be changed back.
TEST_F(Name, AcceptedAfterAnAlertHasReplacedTheOverlayIsStillKept) {
    server.delayNext("player_set_info", 2s);
    submit("سارا");
    client.app().alerts.showFailure("پیام");
    // Outlasts the two seconds of delay, so the acceptance arrives while the alert is up.
    client.wait(3s);
    EXPECT_EQ(client.app().mainPlayer.name, "سارا");
    EXPECT_TRUE(client.shows("پیام"));
}

// The notice replaces the overlay as it comes, even while it waits to be built, so the overlay hides nothing.
TEST_F(Name, AcceptedJustAfterANoticeInTheSameReadLeavesTheNoticeShown) {
    Thrift::NetworkEvent accepted;
    server.editNext("player_set_info", [&](Thrift::NetworkEvent& reply) {
        // Keeps the real acceptance back and sends a harmless message in its place, so the test
        // can deliver it later at a moment of its choosing.
        accepted = std::exchange(reply, Server::message("bootstrap"));
    });
    submit("سارا");
    client.wait(200ms);
    Thrift::NetworkEvent notice = Server::notification(Constants::In_Game_Notification_Type{7}, "سلام");
    notice.channel = accepted.channel;
    // Both frames go out in one push so that the client reads them together, with the notice
    // first. Two pushes could arrive in separate reads and miss the case.
    server.pushBytes(client, Protocol::Framer::frame(Protocol::writeEnvelope(notice)) +
                                 Protocol::Framer::frame(Protocol::writeEnvelope(accepted)));
    client.wait(400ms);
    EXPECT_EQ(client.app().mainPlayer.name, "سارا");
    EXPECT_TRUE(client.shows("سلام"));
    client.clickText("باشه");
    EXPECT_EQ(client.overlayName(), "");
}

TEST_F(Name, RefusedAfterANoticeHasReplacedTheOverlayIsStillAskedForAgain) {
    server.refuseNext("player_set_info", "این نام پذیرفته نیست.");
    // A refusal travels as an "error" message, so the delay has to name that type and not the
    // request's.
    server.delayNext("error", 2s);
    submit("سارا");
    server.notify(client, Constants::In_Game_Notification_Type{7}, "سلام");
    client.waitForText("سلام");
    client.waitForText("این نام پذیرفته نیست.");
    EXPECT_TRUE(client.shows("خطا"));
    client.clickText("باشه");
    EXPECT_TRUE(client.isOn<SetNameOverlay>());
    EXPECT_EQ(client.get<Engine::TextField>("nameField").text(), "");
}

} // namespace
} // namespace Tests
