/*
 * Checks that a vault keeps a value across restarts whatever state the keyring is in, and that
 * neither a failed write nor a locked keyring loses an older value. A computer holds the files and
 * the keyring that outlast a run, and each read or write through it starts a new vault on them.
 * Files and keyring share one counter of writes, so a fault can be placed at any step of a save.
 * Most tests save in one keyring mode, read or save in another, and then look with a working
 * keyring at what survived.
 */
#include "Engine/Desktop/DesktopVault.h"

#include "Engine/Desktop/Keyring.h"
#include "Engine/Headless/Fakes.h"

#include <gmock/gmock.h>

#include <array>

namespace Engine {
namespace {

using namespace testing;

// Absent neither reads nor writes. AnswersTooLate stores the secret but reports failure, and
// Forgetful reports success but stores nothing. Only Working gives anything back on a read.
enum class Mode { Working, Absent, AnswersTooLate, Forgetful };
constexpr std::array everyMode{Mode::Working, Mode::Absent, Mode::AnswersTooLate, Mode::Forgetful};

/// Its writes are counted, and fail, together with those of the files.
struct FakeKeyring : Keyring {
    explicit FakeKeyring(WriteFaults& faults) : faults(faults) {}

    WriteFaults& faults;
    Mode mode = Mode::Working;
    std::map<std::string, std::string> entries;
    int reads = 0;

    std::optional<std::string> read(const std::string& entry) override {
        ++reads;
        return mode == Mode::Working && entries.contains(entry) ? std::optional(entries.at(entry)) : std::nullopt;
    }
    bool write(const std::string& entry, const std::string& secret) override {
        // The mode is tested first, so a write to an absent keyring does not use up a step of the
        // fault counter.
        if (mode == Mode::Absent || !faults.nextSucceeds())
            return false;
        if (mode != Mode::Forgetful)
            entries[entry] = secret;
        return mode != Mode::AnswersTooLate;
    }
};

/// What outlasts a run. Each read and each write is a run of its own.
struct Computer {
    // Must stand before the keyring, which is built with a reference to the faults in here.
    FakeFiles files;
    FakeKeyring keyring{files.faults};
    FakeConsole console;

    // A new vault has no memory of earlier runs, so what it finds can come only from the files and
    // the keyring.
    DesktopVault start(Mode mode) {
        keyring.mode = mode;
        return {keyring, files, console};
    }
    std::optional<std::string> read(Mode mode) { return start(mode).read("code"); }
    bool write(Mode mode, const std::string& value) { return start(mode).write("code", value); }
};

TEST(DesktopVault, FindsAValueAtTheNextStartAndNeverKeepsItInTheClear) {
    for (const Mode mode : everyMode) {
        Computer computer;
        EXPECT_EQ(computer.read(mode), std::nullopt);
        EXPECT_TRUE(computer.write(mode, "secret"));
        EXPECT_EQ(computer.read(mode), "secret");
        EXPECT_EQ(computer.read(Mode::Working), "secret");
        EXPECT_THAT(computer.files.documents, Each(Pair(_, Not(HasSubstr("secret")))));
        // The key document must appear in every mode but Working. That includes Forgetful, so a
        // keyring's word that it has stored something is not enough.
        EXPECT_EQ(computer.files.hasDocument("code.1.key"), mode != Mode::Working);
    }
}

TEST(DesktopVault, ANewValueReplacesOneThatCouldBeReadAndOnlyStandsInForOneThatCouldNot) {
    for (const Mode first : everyMode) {
        for (const Mode second : everyMode) {
            Computer computer;
            computer.write(first, "old");
            // Whether the old value was readable has to be settled before the write. Saved under
            // Working and then opened under Absent, "old" cannot be read, so "new" only stands in
            // and a working keyring finds "old" again. Saved under Absent, it can be read under
            // Working and is replaced for good.
            const bool wasRead = computer.read(second) == "old";
            computer.write(second, "new");
            EXPECT_EQ(computer.read(second), "new");
            EXPECT_EQ(computer.read(Mode::Working), wasRead ? "new" : "old");
        }
    }
}

TEST(DesktopVault, AnAccountThatWasHandedOutWhileTheKeyringWasLockedDoesNotBuryThePlayersOwn) {
    Computer computer;
    computer.write(Mode::Working, "account");
    EXPECT_EQ(computer.read(Mode::Absent), std::nullopt);
    EXPECT_THAT(computer.console.lines, ElementsAre(HasSubstr("code.1.vault")));

    computer.write(Mode::Absent, "stranger");
    computer.write(Mode::Absent, "another");
    EXPECT_EQ(computer.read(Mode::Absent), "another");
    EXPECT_EQ(computer.read(Mode::Working), "account");

    computer.write(Mode::Working, "restored");
    EXPECT_EQ(computer.read(Mode::Working), "restored");
}

TEST(DesktopVault, AKeyringThatLostItsEntriesStillProtectsTheNextAccount) {
    Computer computer;
    computer.write(Mode::Working, "lost");
    // The file of the lost value stays behind with no entry to open it. The next save must not
    // rely on that entry, or the account would be as unreadable as the lost value.
    computer.keyring.entries.clear();
    computer.write(Mode::Working, "account");
    computer.write(Mode::Absent, "stranger");
    EXPECT_EQ(computer.read(Mode::Working), "account");
}

TEST(DesktopVault, SavingTheOlderValueThatStoodInDoesNotBuryTheNewerOne) {
    Computer computer;
    computer.write(Mode::Absent, "old");
    computer.write(Mode::Working, "new");
    EXPECT_EQ(computer.read(Mode::Absent), "old");
    // This value is what the run has just read, so saving it is no change. If it were stored as
    // the latest, it would hide "new" from a working keyring.
    EXPECT_TRUE(computer.write(Mode::Absent, "old"));
    EXPECT_EQ(computer.read(Mode::Working), "new");
}

// Saves "old", then saves "new" with the given writes failing, and checks what a later run finds.
// A save that reports success must follow the usual rule of replacing or standing in. One that
// reports failure may leave either value, but never none or a mixture.
void expectOldOrNew(Mode before, Mode during, WriteFaults faults) {
    SCOPED_TRACE(PrintToString(std::array{int(before), int(during), faults.firstFailing, faults.lastFailing}));
    Computer computer;
    computer.write(before, "old");
    const bool wasRead = computer.read(during) == "old";
    // Set only now, so that steps count from the start of the second save. The keyring refers to
    // this same object and therefore fails in step with the files.
    computer.files.faults = faults;
    const bool isKept = computer.write(during, "new");
    computer.files.faults = {};

    if (isKept)
        EXPECT_EQ(computer.read(Mode::Working), wasRead ? "new" : "old");
    else
        EXPECT_THAT(computer.read(Mode::Working), AnyOf("old", "new"));
    // The failed save must not leave anything behind that blocks the next one.
    EXPECT_TRUE(computer.write(Mode::Working, "newest"));
    EXPECT_EQ(computer.read(Mode::Working), "newest");
}

TEST(DesktopVault, FailingOrCuttingOffEachWriteLeavesTheOldValueOrTheNew) {
    for (const Mode before : everyMode) {
        for (const Mode during : everyMode) {
            for (int step = 1; step <= 5; ++step) {
                // The first call fails a single write and lets the later ones through. The second
                // names no last failure, so everything from that step on fails, as if the program
                // had been cut off there.
                expectOldOrNew(before, during, {.firstFailing = step, .lastFailing = step});
                expectOldOrNew(before, during, {.firstFailing = step});
            }
        }
    }
}

TEST(DesktopVault, ADamagedFileGivesNoWrongValueAndIsLeftAsItIs) {
    // The damages are an emptied file, one cut to 10 bytes and one with a single bit flipped in
    // its last byte. The last keeps its length, so a check of the size alone would miss it.
    const std::vector<void (*)(std::string&)> damages{[](std::string& content) { content.clear(); },
                                                      [](std::string& content) { content.resize(10); },
                                                      [](std::string& content) { content.back() ^= 1; }};
    for (const char* name : {"code.1.vault", "code.1.key"}) {
        for (const auto damage : damages) {
            Computer computer;
            // Saving without a keyring produces both the vault and the key document, so either can
            // be damaged.
            computer.write(Mode::Absent, "old");
            damage(computer.files.documents.at(name));
            const auto damaged = computer.files.documents;

            EXPECT_EQ(computer.read(Mode::Absent), std::nullopt);
            EXPECT_TRUE(computer.write(Mode::Absent, "new"));
            EXPECT_EQ(computer.read(Mode::Absent), "new");
            // The damaged documents must still be there unchanged, with the new value stored
            // beside them.
            EXPECT_THAT(computer.files.documents, IsSupersetOf(damaged));
        }
    }
}

TEST(DesktopVault, FoldersThatShareAKeyringDoNotShareAValue) {
    Computer computer;
    computer.write(Mode::Working, "mine");
    FakeFiles otherFolder;
    DesktopVault other(computer.keyring, otherFolder, computer.console);
    // Both folders use the same name, "code", so the keyring entry has to depend on the folder as
    // well.
    EXPECT_EQ(other.read("code"), std::nullopt);
    other.write("code", "theirs");
    EXPECT_EQ(computer.read(Mode::Working), "mine");
}

TEST(DesktopVault, AsksTheKeyringOnceInARunAndDoesNotStoreTheSameValueAgain) {
    Computer computer;
    computer.write(Mode::Working, "secret");
    // Clears the counts left by the save above, so that only the second run is measured.
    computer.keyring.reads = computer.files.faults.writes = 0;
    DesktopVault vault = computer.start(Mode::Working);
    EXPECT_EQ(vault.read("code"), "secret");
    EXPECT_TRUE(vault.write("code", "secret"));
    EXPECT_EQ(computer.keyring.reads, 1);
    EXPECT_EQ(computer.files.faults.writes, 0);
}

TEST(DesktopVault, StoresTheSameValueAgainOnceItsFilesAreGone) {
    for (const Mode mode : everyMode) {
        SCOPED_TRACE(int(mode));
        Computer computer;
        DesktopVault vault = computer.start(mode);
        ASSERT_TRUE(vault.write("code", "secret"));
        // The vault still runs and has just stored this value. It must notice that the files are
        // gone and not skip the next save as unchanged.
        computer.files.documents.clear();
        EXPECT_EQ(vault.read("code"), std::nullopt);
        EXPECT_TRUE(vault.write("code", "secret"));
        EXPECT_EQ(computer.read(mode), "secret");
    }
}

} // namespace
} // namespace Engine
