/*
 * Tests the command line at two levels. Parsing is checked in process on the resulting options,
 * and then the built program is run through a shell to check its exit status and the lines it
 * prints. Each shell run takes its data folder from the fixture's scratch files.
 */
#include "Engine/Desktop/Options.h"
#include "Engine/Headless/Fakes.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <sys/wait.h> // IWYU pragma: keep

namespace Engine {
namespace {

using namespace testing;

Options parse(std::vector<const char*> arguments) {
    // The program's name comes first, as in argv, so that the cases list only real arguments.
    arguments.insert(arguments.begin(), "game");
    return Options::parse(arguments, {.name = "game", .defaultPort = 6000});
}

TEST(Options, HaveDefaultsAndCanEachBeSet) {
    const Options usual = parse({});
    EXPECT_THAT(usual.launch, FieldsAre("127.0.0.1", 6000));
    EXPECT_THAT(usual.dataFolder, EndsWith("/game"));
    EXPECT_EQ(usual.size, std::nullopt);
    EXPECT_EQ(usual.platform, Platform::Other);

    const Options given =
        parse({"--server", "example.org", "--data-dir=/بازی/", "--size", "300x600", "--platform=ios"});
    // A server without a port keeps the default 6000. The checks below also expect the folder to
    // lose its trailing slash and an IPv6 address its brackets, which separate it from the port.
    EXPECT_THAT(given.launch, FieldsAre("example.org", 6000));
    EXPECT_EQ(given.dataFolder, "/بازی");
    EXPECT_EQ(given.size, (PixelSize{300, 600}));
    EXPECT_EQ(given.platform, Platform::iOS);
    EXPECT_THAT(parse({"--server", "[::1]:7"}).launch, FieldsAre("::1", 7));
}

/// The real program, with no display, sound device or keyring, and a data folder of its own.
struct CommandLine : Test {
    FakeFiles scratch;
    std::vector<std::string> lines;

    /// The script finds the program in $game and the folder in $XDG_DATA_HOME. Returns its exit status.
    int run(const std::string& script) {
        setenv("game", Files::locateAsset("tiluka").c_str(), 1);
        // The pipe carries standard output only, so the script first joins standard error to it.
        // Otherwise error messages would be missing from the lines.
        const std::string command = "exec 2>&1; unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; export "
                                    "DBUS_SESSION_BUS_ADDRESS=disabled: SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                                    scratch.temporaryPath("") + "'; " + script;
        FILE* output = popen(command.c_str(), "r");
        if (!output)
            return -1;
        lines.clear();
        for (char line[1024]; std::fgets(line, sizeof line, output);)
            lines.emplace_back(line);
        const int status = pclose(output);
        // A shell that was itself ended by a signal has no exit status, so it gives -1, as a
        // failed start does.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(CommandLine, HelpListsTheSettings) {
    EXPECT_EQ(run(R"("$game" --help)"), 0);
    for (const char* option : {"--server", "--data-dir", "--size", "--platform"})
        EXPECT_THAT(lines, Contains(HasSubstr(option)));
}

TEST_F(CommandLine, ABadOptionGetsOneLineAndStatus2) {
    // These are pasted into the shell script, so the quotes inside them are the shell's. The
    // platform value holds a real line break, and the message about it must still be one line.
    for (const std::string bad : {"--colour", "stray", "--server", "--server :1", "--server a:0", "--server a:65536",
                                  "--server a:b", "--server a/b", "--size 400", "--size 0x0", "--size 99999999999x400",
                                  "--platform 'two\nlines'", "--data-dir ''"}) {
        EXPECT_EQ(run(R"("$game" )" + bad), 2) << bad;
        EXPECT_THAT(lines, ElementsAre(StartsWith("tiluka: "))) << bad;
    }
}

TEST_F(CommandLine, WithoutADisplaySaysSoInOneLine) {
    for (const char* script : {R"("$game")", R"(DISPLAY=:54321 "$game")"}) {
        EXPECT_EQ(run(script), 1);
        EXPECT_THAT(lines, ElementsAre(HasSubstr("no display")));
    }
}

TEST_F(CommandLine, ASignalEndsTheGameCleanly) {
    for (const std::string signal : {"INT", "TERM"}) {
        // The loop waits for the device id to be written, so the signal meets a running game, and
        // gives up if the process has died. Each signal has its own folder, or the file from the
        // first run would end the second wait at once. A shell without job control starts
        // background commands with SIGINT ignored, so the INT case needs the game to install its
        // own handler. A status of 0 means that the game exited by itself, since death by a signal
        // would give 128 or more.
        const int status = run("signal=" + signal + R"(
            QT_QPA_PLATFORM=offscreen "$game" --server 127.0.0.1:1 --data-dir "$XDG_DATA_HOME/$signal" &
            while [ ! -e "$XDG_DATA_HOME/$signal/device-id" ] && kill -0 $!; do sleep 0.05; done
            kill -$signal $!
            wait $!)");
        EXPECT_EQ(status, 0) << PrintToString(lines);
    }
}

} // namespace
} // namespace Engine
