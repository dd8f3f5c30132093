#include "Support/RealGame.h"

#include <QDir>
#include <QThread>

#include <csignal>

namespace Tests {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct RealPrograms : testing::Test, RealGame {
    /// The name of the pointer's shape over an object, once the window has had the time to set it.
    std::string pointAt(std::string_view id) {
        display.moveMouse(pixelsOf(id).center());
        QThread::msleep(300);
        return display.cursorName();
    }
};

TEST_F(RealPrograms, ANewcomerLogsInAndSeesTheMainMenu) {
    const Ids menu{"header", "friendButton"}; // The mentor floats at random over the other buttons.
    startServer();
    // A stopped server still takes the connection, so the game stays on its loading scene for as long as we look.
    server->signal(SIGSTOP);
    startGame();
    twin.start();
    twin.wait(900ms);
    waitUntilShown({"progressBar"});

    twin.waitFor<Scenes::MainMenuScene>();
    twin.wait(10s);
    EXPECT_FALSE(shows(menu));
    server->signal(SIGCONT);
    waitUntilShown(menu);
    EXPECT_EQ(finish().name, twin.account().name);
}

TEST_F(RealPrograms, ARoundIsPlayedWithTheMouseToItsResult) {
    logIn();
    joinRound();
    const Server::Word word = playWord(4);
    twin.wait(15s);
    waitUntilShown({"result"});

    click("backButton");
    waitForMainMenu();

    const Server::Account account = finish();
    EXPECT_THAT(account.timesFound, ElementsAre(Pair(word.text, 1)));
    EXPECT_EQ(account.totalScore, word.score);
}

TEST_F(RealPrograms, ThePointerIsAnIBeamOverATextFieldAndAnArrowElsewhere) {
    logIn();
    EXPECT_EQ(pointAt("header"), "left_ptr");
    EXPECT_EQ(pointAt("friendButton"), "left_ptr");
    click("friendButton");
    twin.wait(1s);
    click("tab2");
    twin.wait(1s);
    waitUntilShown({"searchField"});
    EXPECT_EQ(pointAt("searchField"), "text");
    EXPECT_EQ(pointAt("backButton"), "left_ptr");

    click("searchField");
    QThread::msleep(300);
    EXPECT_EQ(display.cursorName(), "text");
    display.type("nima", {"Return"});
    twin.type("nima");
    twin.pressReturn();
    twin.wait(1s);
    // The editor closed under a pointer that stood still, over a field that is still there.
    EXPECT_EQ(display.cursorName(), "text");
    EXPECT_EQ(pointAt("backButton"), "left_ptr");

    click("backButton");
    waitForMainMenu();
    EXPECT_EQ(pointAt("gameRequestButton"), "left_ptr");
    EXPECT_EQ(pointAt("header"), "left_ptr");
    finish();
}

TEST_F(RealPrograms, ANewcomersNameFieldTakesAnIBeamAndTheMenuAnArrowAfterIt) {
    // Still under the name that the server gave, which the menu asks to change.
    addPlayer("Player42");
    startServer();
    // The game waits on its loading scene, so that the field comes in under a pointer that stands still.
    server->signal(SIGSTOP);
    startGame();
    twin.start();
    twin.waitFor<Scenes::MainMenuScene>();
    twin.wait(1s);
    display.moveMouse(pixelsOf("nameField").center());
    QThread::msleep(300);
    EXPECT_EQ(display.cursorName(), "left_ptr");
    server->signal(SIGCONT);
    waitUntilShown({"nameField"});
    QThread::msleep(300);
    EXPECT_EQ(display.cursorName(), "text");
    EXPECT_EQ(pointAt("confirmButton"), "left_ptr");

    click("nameField");
    // Over the open editor the window hears no moves, while the menu's lottery cards take turns behind it every four
    // seconds and so change the screen.
    EXPECT_EQ(pointAt("confirmButton"), "left_ptr");
    EXPECT_EQ(pointAt("nameField"), "text");
    QThread::msleep(4500);
    EXPECT_EQ(display.cursorName(), "text");
    display.type("nima");
    twin.type("nima");
    click("confirmButton");
    twin.wait(1s);
    waitUntilShown({"header", "friendButton"});
    EXPECT_EQ(pointAt("header"), "left_ptr");
    EXPECT_EQ(finish().name, "nima");
}

TEST_F(RealPrograms, WhatTheFolderRefusedIsWrittenAsTheGameEndsAndTheNextStartIsTheSameAccount) {
    // A file in the folder's place: no write can make the folder, not even one of root, whom permissions do not stop.
    const QString folder = gameFolder.path();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile(folder).open(QFile::WriteOnly));
    twin.files.faults.firstFailing = 1;
    twin.vault.faults.firstFailing = 1;
    startServer();
    startGame();
    twin.start();
    twin.waitFor<Scenes::MainMenuScene>();
    twin.waitForText("پیشرفتت روی این دستگاه نگه داشته نمی‌شه");
    twin.wait(1s);
    waitUntilShown({"firstButton"});

    ASSERT_TRUE(QFile::remove(folder));
    twin.files.faults = {};
    twin.vault.faults = {};
    game->signal(SIGTERM);
    EXPECT_EQ(game->exitStatus(), 0);
    twin.end();
    for (const char* document : {"device-id", "settings.txt", "restoreKey.1.vault"})
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(document))) << document;

    startGame();
    twin.start();
    twin.waitFor<Scenes::MainMenuScene>();
    twin.wait(1s);
    waitUntilShown({"header", "friendButton"});
    // The newest account: a second start that made one of its own would leave it behind.
    EXPECT_EQ(finish().id, twin.account().id);
}

} // namespace
} // namespace Tests
