#include "App/Application.h"
#include "Support/World.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

using testing::AnyOf;

constexpr const char* number = "09121234567";

/// A new install logs in for the first time, and then restores an older account.
struct Story {
    Story() {
        first.name = "تازه";
        first.finishTutorial();
        older.mobileNumber = number;
        older.finishTutorial();
    }

    Engine::WriteFaults& faults(bool ofVault) { return ofVault ? client.vault.faults : client.files.faults; }

    void tell() {
        client.start();
        expectToBePlayingAs(first);
        client.click("settingsButton");
        enter(number);
        enter(std::string(first.pendingCode));
        expectToBePlayingAs(older);
    }

    void enter(const std::string& text) {
        client.tap("textField");
        client.type(text);
        client.click("confirmButton");
        readWarning();
    }

    /// That progress will not be kept, if the game says so.
    void readWarning() {
        if (!client.shows("نگه داشته نمی‌شه"))
            return;
        ++warnings;
        client.clickText("باشه");
    }

    /// In the menu, with the server's notices getting through.
    void expectToBePlayingAs(const Server::Account& account) {
        server.advance(4s, 100ms);
        readWarning();
        ASSERT_TRUE(client.isOn<Scenes::MainMenuScene>());
        EXPECT_EQ(client.app().mainPlayer.id, std::to_string(account.id));
        EXPECT_EQ(client.app().network.mainSubscriptionChannelName(), "P" + std::to_string(account.id));
        server.notify(client, Constants::In_Game_Notification_Type{7}, "سلام");
        client.waitForText("سلام");
        client.wait(300ms);
        client.click("firstButton");
    }

    Support::StandIn server;
    Client client{server};
    int warnings = 0;
    Server::Account& first = client.account();
    Server::Account& older = server.addPlayer("سارا");
};

struct Fault {
    const char* name;
    bool ofVault;
    bool lasts; ///< For the rest of the run, as on a full disk.
};

struct FailingWrites : testing::TestWithParam<Fault> {};

TEST_P(FailingWrites, EachInTurnLeavesTheOldAccountOrTheNewOne) {
    const Fault fault = GetParam();
    Story untroubled;
    untroubled.tell();
    const int writes = untroubled.faults(fault.ofVault).writes;
    ASSERT_GE(writes, 2);

    for (int failing = 1; failing <= writes; ++failing) {
        SCOPED_TRACE("write " + std::to_string(failing));
        Story story;
        Engine::WriteFaults& faults = story.faults(fault.ofVault);
        faults.firstFailing = failing;
        if (!fault.lasts)
            faults.lastFailing = failing;
        story.tell();
        EXPECT_EQ(story.warnings, 1);
        EXPECT_THAT(
            story.client.files.documents["settings.txt"],
            Not(AnyOf(testing::HasSubstr(story.first.restoreCode), testing::HasSubstr(story.older.restoreCode))));

        // Only a vault that never took the restored code leads back to the account before.
        faults = {};
        story.client.start();
        story.expectToBePlayingAs(fault.ofVault && fault.lasts ? story.first : story.older);
        EXPECT_EQ(story.warnings, 1);
    }
}

// Nothing can be written at the first start, and room is made before the next save.
TEST(FullDiskAtTheFirstStart, KeepsTheAccountAsSoonAsALaterSaveFindsRoom) {
    Story story;
    Client& client = story.client;
    client.files.faults = {.firstFailing = 1};
    client.vault.faults = {.firstFailing = 1};
    client.start();
    story.expectToBePlayingAs(story.first);

    client.files.faults = {};
    client.vault.faults = {};
    client.click("settingsButton");
    story.enter(number);
    ASSERT_TRUE(client.shows("فرستاده شده"));

    client.start();
    story.expectToBePlayingAs(story.first);
    EXPECT_EQ(story.warnings, 1);
    const Thrift::NetworkEvent login = story.server.requests("player_load").back();
    EXPECT_EQ(login.playerLoadRequestData.restore_code, story.first.restoreCode);
    EXPECT_EQ(login.channel, "P" + std::to_string(story.first.id));
}

INSTANTIATE_TEST_SUITE_P(, FailingWrites,
                         testing::Values(Fault{"SettingsOnce", false, false}, Fault{"SettingsFromThenOn", false, true},
                                         Fault{"VaultOnce", true, false}, Fault{"VaultFromThenOn", true, true}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Tests
