/*
 * Works the settings model against raw JSON that the tests put into the headless device's
 * settings.txt, then compares the text left there. The restore key takes another path, through the
 * device's vault, so it is read back by a model on a new storage over the same services, the way a
 * restarted program would. Faults on the vault or the files make a write fail; clearing them shows
 * what a later model on the same storage still has to write.
 */
#include "Models/SettingsModel.h"

#include "Engine/Headless/Device.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace testing;
using Models::SettingsModel;

struct Settings : Test {
    Engine::Device device;
    // Built from the device, so it has to be declared after it.
    SettingsModel::Storage storage{device.boot().services()};

    std::string& file() { return device.files.documents["settings.txt"]; }
    std::optional<std::string> restoreKeyAtNextStart() {
        // A second storage, because the first one holds values in memory that may not have been
        // written.
        SettingsModel::Storage nextRun{storage.services};
        return SettingsModel(nextRun).getProperty(SettingsModel::restoreKey);
    }
};

TEST_F(Settings, ASaveKeepsFlatKeysAndThoseItDoesNotKnow) {
    file() = R"({"future":[1,2],"themeId":1})";
    SettingsModel settings(storage);
    settings.setProperty(SettingsModel::gameCount, 3);
    settings.setProperty(SettingsModel::themeId, std::nullopt);
    settings.setProperty(SettingsModel::restoreKey, "secret");
    settings.save();
    // The unknown list stays, the cleared themeId goes, the count gets one flat key with a dot in
    // it, and the restore key is absent because the vault took it.
    EXPECT_EQ(file(), R"({"future":[1,2],"rateState.gameCount":3})");
    EXPECT_EQ(restoreKeyAtNextStart(), "secret");
}

TEST_F(Settings, AMissingOrDamagedFileReadsAsAbsent) {
    EXPECT_EQ(SettingsModel(storage).getProperty(SettingsModel::themeId), std::nullopt);
    EXPECT_THAT(device.files.documents, ElementsAre(Pair("settings.txt", "")));

    // In turn: an object cut short, two values that are not objects, properties of the wrong type,
    // and a number far too large for an int.
    for (const char* content :
         {"{\"themeId\":", "[1]", "7", R"({"themeId":"1","mobileNumber":9})", R"({"themeId":1e300})"}) {
        file() = content;
        const SettingsModel settings(storage);
        EXPECT_EQ(settings.getProperty(SettingsModel::themeId), std::nullopt) << content;
        EXPECT_EQ(settings.getProperty(SettingsModel::mobileNumber), std::nullopt) << content;
    }
}

TEST_F(Settings, APlainRestoreKeyLeavesTheFileOnlyOnceItIsProtected) {
    file() = R"({"restoreKey":"old"})";
    device.vault.faults = {.firstFailing = 1};
    SettingsModel(storage).save();
    // With the vault failing, the document holds the one lasting copy of the key, so the save must
    // leave it there.
    EXPECT_THAT(file(), HasSubstr("old"));
    EXPECT_EQ(restoreKeyAtNextStart(), "old");

    device.vault.faults = {};
    SettingsModel(storage).save();
    EXPECT_EQ(file(), "{}");
    EXPECT_EQ(restoreKeyAtNextStart(), "old");

    // Once the vault has a key, a plain one in the document no longer counts.
    file() = R"({"restoreKey":"older still"})";
    EXPECT_EQ(restoreKeyAtNextStart(), "old");
}

TEST_F(Settings, ASaveThatWaitsForRoomLeavesOutAPlainRestoreKeyProtectedSince) {
    file() = R"({"restoreKey":"old","themeId":2})";
    device.vault.faults = {.firstFailing = 1};
    device.files.faults = {.firstFailing = 1};
    SettingsModel(storage).save();

    device.vault.faults = {};
    device.files.faults = {};
    // There is no save here: using a model on the same storage is enough to write out the waiting
    // document, now without the key.
    EXPECT_EQ(SettingsModel(storage).getProperty(SettingsModel::themeId), 2);
    EXPECT_EQ(file(), R"({"themeId":2})");
    EXPECT_EQ(restoreKeyAtNextStart(), "old");
}

TEST_F(Settings, ARestoreKeyIsLostNeitherToAnEmptyOneNorToAFailedWrite) {
    SettingsModel(storage).setProperty(SettingsModel::restoreKey, "first");
    SettingsModel(storage).setProperty(SettingsModel::restoreKey, "");
    EXPECT_EQ(restoreKeyAtNextStart(), "first");

    device.vault.faults = {.firstFailing = 1};
    SettingsModel(storage).setProperty(SettingsModel::restoreKey, "second");
    // The storage remembers what the vault refused, while a restart would still find the first
    // key.
    EXPECT_EQ(SettingsModel(storage).getProperty(SettingsModel::restoreKey), "second");
    EXPECT_EQ(restoreKeyAtNextStart(), "first");

    device.vault.faults = {};
    SettingsModel(storage).save();
    EXPECT_EQ(restoreKeyAtNextStart(), "second");
}

TEST_F(Settings, AFolderThatFailsGetsOneConsoleLineAndLosesNothing) {
    file() = R"({"restoreKey":"old"})";
    // A save over a document that could not be read must not replace it, or the key in it would be
    // gone.
    device.files.isReadable = false;
    SettingsModel(storage).save();
    device.files.isReadable = true;
    device.files.faults = {.firstFailing = 1};
    SettingsModel(storage).save();
    EXPECT_THAT(file(), HasSubstr("old"));
    EXPECT_THAT(device.console.lines, SizeIs(1));
}

} // namespace
} // namespace Tests
