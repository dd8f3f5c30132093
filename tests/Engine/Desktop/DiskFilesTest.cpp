/*
 * Checks documents on a real disk, in a scratch folder, and then the device id that a desktop
 * system keeps in its files. For documents the concerns are exact content, access rights and
 * failed writes. For the id they are that it stays the same across runs and survives a run that
 * cannot read or write it.
 */
#include "Engine/Desktop/DiskFiles.h"

#include "Engine/Desktop/DesktopSystem.h"
#include "Engine/Headless/Fakes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct DiskFilesTest : testing::Test {
    FakeFiles scratch;
    // This folder must be declared before the files, which are built from it.
    std::string folder = scratch.temporaryPath("deep/down");
    DiskFiles files{folder};
};

TEST_F(DiskFilesTest, KeepsDocumentsForTheirOwnerAlone) {
    // The length is given because the text contains a zero byte, which would otherwise end it
    // after one character.
    const std::string content("a\0\r\n\xff", 5);
    EXPECT_FALSE(files.hasDocument("note"));
    EXPECT_EQ(files.readDocument("note"), std::nullopt);
    ASSERT_TRUE(files.writeDocument("note", content));
    EXPECT_EQ(DiskFiles(folder).readDocument("note"), content);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder + "/note").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(files.writeDocument("note", {}));
    // An empty document is different from a missing one, which reads as nullopt.
    EXPECT_EQ(files.readDocument("note"), "");
    // "note" is a file, so no folder can be made below it.
    EXPECT_FALSE(DiskFiles(folder + "/note/below").writeDocument("note", content));
}

TEST_F(DiskFilesTest, AWriteThatRunsOutOfRoomLeavesTheOldContentAndNoLitter) {
    files.writeDocument("note", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fourBytes{4, usual.rlim_max};
    // By default, this signal would kill the test at the size limit. Ignored, it lets the write
    // fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fourBytes);
    const bool isWritten = files.writeDocument("note", "far too long");
    // Restored before any expectation, since the limit holds for the whole process and could cut
    // off a report written to a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(isWritten);
    EXPECT_EQ(files.readDocument("note"), "old");
    // One entry means that only "note" is left, with no partly written file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST(DeviceId, BelongsToTheFolderAndOutlastsARunThatCannotReadIt) {
    const auto idOf = [](Files& files) { return DesktopSystem(files, Platform::Other, "1").info().deviceId; };
    FakeFiles files;
    FakeFiles otherFolder;
    const std::string id = idOf(files);
    EXPECT_NE(idOf(otherFolder), id);

    files.isReadable = false;
    // An unreadable id still yields a usable one, but that must not overwrite the stored id, which
    // the next run expects.
    EXPECT_FALSE(idOf(files).empty());
    files.isReadable = true;
    EXPECT_EQ(idOf(files), id);
}

TEST(DeviceId, ThatCouldNotBeWrittenIsWrittenAtALaterTryAndKeptFromThenOn) {
    FakeFiles files;
    files.faults = {.firstFailing = 1};
    DesktopSystem system(files, Platform::Other, "1");
    EXPECT_FALSE(system.retryStoring());
    EXPECT_FALSE(files.hasDocument("device-id"));

    files.faults = {};
    EXPECT_TRUE(system.retryStoring());
    const int writes = files.faults.writes;
    EXPECT_TRUE(system.retryStoring());
    // Once the id is stored, a retry reports success without writing again.
    EXPECT_EQ(files.faults.writes, writes);
    EXPECT_EQ(DesktopSystem(files, Platform::Other, "1").info().deviceId, system.info().deviceId);
}

} // namespace
} // namespace Engine
