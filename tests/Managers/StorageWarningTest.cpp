/*
 * Checks what the player is told when the device refuses to keep settings, the device id or the
 * restore key, and that a refused value is saved later if writes work again. Each store counts its
 * writes and fails from a chosen one on; failFromNowOn and makeRoom switch that, while isKept
 * looks into the store itself. The tests place the first failure before the start, or at a later
 * save, and follow the warning over the menu, the name prompt and the mobile number gate.
 */
#include "App/Application.h"
#include "Support/World.h"
#include "server/World.h" // IWYU pragma: keep

#include <array>

namespace Tests {
namespace {

using Gate = Scenes::MobileNumberVerificationOverlay;
using NetworkEventTypesData::Player_Load;
using testing::HasSubstr;

constexpr std::string_view warning = "پیشرفتت روی این دستگاه نگه داشته نمی‌شه";
constexpr const char* number = "09121234567";

/// What the device fails to keep, from the first write on.
enum class Kind { settings, deviceId, restoreKey };

struct StorageWarning : World {
    StorageWarning() {
        client.account().name = "نیما";
        client.account().finishTutorial();
    }

    // Failing starts with the next write: after 3 writes firstFailing becomes 4, so what was
    // stored before stays stored.
    void failFromNowOn(Kind kind) {
        switch (kind) {
        case Kind::settings:
            client.files.faults.firstFailing = client.files.faults.writes + 1;
            break;
        case Kind::deviceId:
            // Marks the id as not yet saved, so that there is something left to write.
            client.system.isIdUnsaved = true;
            client.system.faults.firstFailing = client.system.faults.writes + 1;
            break;
        case Kind::restoreKey:
            client.vault.faults.firstFailing = client.vault.faults.writes + 1;
            break;
        }
    }
    // Resetting the faults also resets the write counters kept in them, so counts taken before and
    // after this call cannot be compared.
    void makeRoom() {
        client.files.faults = {};
        client.system.faults = {};
        client.vault.faults = {};
    }
    // Settings count as kept when the file names the current account, for example P12 for id 12.
    [[nodiscard]] bool isKept(Kind kind) {
        switch (kind) {
        case Kind::settings:
            return client.files.documents["settings.txt"].find("P" + std::to_string(client.account().id)) !=
                   std::string::npos;
        case Kind::deviceId:
            return !client.system.isIdUnsaved;
        case Kind::restoreKey:
            return client.vault.values["restoreKey"] == client.account().restoreCode;
        }
        return false;
    }

    // The order is that of Kind: settings, device id, restore key.
    [[nodiscard]] std::array<int, 3> writesTried() const {
        return {client.files.faults.writes, client.system.faults.writes, client.vault.faults.writes};
    }

    // The gate takes the number and then the code through the same field and button, so this
    // serves for both.
    void enter(const std::string& text) {
        client.tap("textField");
        client.type(text);
        client.click("confirmButton");
    }
    void read() {
        ASSERT_TRUE(client.shows(warning));
        EXPECT_TRUE(client.shows("اخطار"));
        client.clickText("باشه");
        client.wait(1s);
        EXPECT_FALSE(client.shows(warning));
    }
};

struct WhatCannotBeKept : StorageWarning, testing::WithParamInterface<Kind> {};

TEST_P(WhatCannotBeKept, IsToldOnceOverTheFirstScreenAndALaterSaveStillKeepsIt) {
    // Comes before the start, so the first save of the run already fails.
    failFromNowOn(GetParam());
    client.start();
    client.waitFor<Scenes::MainMenuScene>();
    client.waitForText(warning);
    read();
    EXPECT_EQ(client.overlayName(), "");

    // The saves of a restore fail as well, and are not told again.
    client.click("settingsButton");
    enter(number);
    EXPECT_TRUE(client.isOn<Gate>());
    EXPECT_FALSE(client.shows(warning));

    // Room is made between the number and the code, so the saves that follow the code succeed.
    makeRoom();
    enter(std::string(client.account().pendingCode));
    client.waitFor<Scenes::MainMenuScene>();
    // Leaves time for a late warning to appear.
    client.wait(3s);
    EXPECT_FALSE(client.shows(warning));
    EXPECT_TRUE(isKept(GetParam()));
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// distinct.
std::string nameOf(const testing::TestParamInfo<Kind>& test) {
    switch (test.param) {
    case Kind::settings:
        return "Settings";
    case Kind::deviceId:
        return "DeviceId";
    case Kind::restoreKey:
        return "RestoreKey";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(, WhatCannotBeKept, testing::Values(Kind::settings, Kind::deviceId, Kind::restoreKey), nameOf);

/// Whether the device takes writes again by the time that the game ends.
struct AtTheEnd : StorageWarning, testing::WithParamInterface<bool> {};

TEST_P(AtTheEnd, WhatWasRefusedIsTriedOnceMoreAndNothingIsShown) {
    const bool takesWrites = GetParam();
    for (const Kind kind : {Kind::settings, Kind::deviceId, Kind::restoreKey})
        failFromNowOn(kind);
    client.start();
    client.waitFor<Scenes::MainMenuScene>();
    client.waitForText(warning);
    read();
    // A copy, to compare with the account that the second start loads.
    const Server::Account account = client.account();

    if (takesWrites)
        makeRoom();
    // Taken after makeRoom, which resets the counters.
    const std::array<int, 3> before = writesTried();
    client.end();
    // Ending the game tries each store exactly once more, whether or not it takes the write: {4,
    // 2, 3} would become {5, 3, 4}.
    EXPECT_EQ(writesTried(), (std::array{before[0] + 1, before[1] + 1, before[2] + 1}));
    EXPECT_EQ(client.overlayName(), "");
    EXPECT_FALSE(client.shows(warning));
    for (const Kind kind : {Kind::settings, Kind::deviceId, Kind::restoreKey})
        EXPECT_EQ(isKept(kind), takesWrites) << nameOf({kind, 0});
    if (!takesWrites)
        return;

    // A device id that was not kept would be drawn anew, and the next start would be a new player.
    if (client.system.isIdUnsaved)
        client.system.reported.deviceId = "drawn-anew";
    client.start();
    client.waitFor<Scenes::MainMenuScene>();
    // The kept restore code is what leads back to the same player, even when the device id has
    // changed.
    EXPECT_EQ(server.requests(Player_Load).back().playerLoadRequestData.restore_code, account.restoreCode);
    EXPECT_EQ(client.account().id, account.id);
    client.wait(3s);
    EXPECT_FALSE(client.shows(warning));
}

INSTANTIATE_TEST_SUITE_P(, AtTheEnd, testing::Bool(), [](const auto& test) {
    return test.param ? "TheDeviceTakesWrites" : "TheDeviceStillRefuses";
});

TEST_F(StorageWarning, ComesBeforeTheNamePromptWhichFollowsIt) {
    // With such a name the menu asks for a proper one, so two overlays want to show at once.
    client.account().name = "Player7";
    failFromNowOn(Kind::settings);
    client.start();
    client.waitForText(warning);
    EXPECT_TRUE(client.isOn<Scenes::MainMenuScene>());
    read();
    EXPECT_TRUE(client.isOn<Scenes::SetNameOverlay>());
}

TEST_F(StorageWarning, StandsOverTheMobileNumberGateWhichComesBack) {
    // Without a mobile number the gate stands right after the start, and the warning has to go
    // over it.
    client.account().mobileNumber.clear();
    failFromNowOn(Kind::settings);
    client.start();
    client.waitForText(warning);
    read();
    EXPECT_TRUE(client.isOn<Gate>());
    enter(number);
    enter(std::string(client.account().pendingCode));
    client.waitFor<Scenes::MainMenuScene>();
    client.wait(3s);
    EXPECT_FALSE(client.shows(warning));
}

// The folder fills during the run: the warning comes at the save, over the gate, which comes back after it.
TEST_F(StorageWarning, ComesAtOnceWhenALaterSaveIsTheFirstToFail) {
    client.logIn();
    client.click("settingsButton");
    failFromNowOn(Kind::settings);
    enter(number);
    read();
    // The gate comes back at the point it had reached, with the number already sent.
    EXPECT_TRUE(client.shows("فرستاده شده"));
}

TEST_F(StorageWarning, IsNotShownWhileEverythingIsKept) {
    client.logIn();
    client.wait(3s);
    EXPECT_FALSE(client.shows(warning));
    // Makes sure that the settings were really written, since a run without saves would show no
    // warning either.
    EXPECT_THAT(client.files.documents["settings.txt"], HasSubstr("subscriptionChannelName"));
}

} // namespace
} // namespace Tests
