#include "Support/RealGame.h"

#include <QThread>

#include <csignal>

namespace Tests {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct RealPrograms : testing::Test, RealGame {};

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

TEST_F(RealPrograms, ThePointerIsAnIBeamOnlyOverAFieldBeingEdited) {
    const auto pointAt = [&](std::string_view id) {
        display.moveMouse(pixelsOf(id).center());
        QThread::msleep(300);
        return display.cursorName();
    };
    logIn();
    click("friendButton");
    twin.wait(1s);
    click("tab2");
    twin.wait(1s);
    waitUntilShown({"searchField"});
    EXPECT_EQ(pointAt("searchField"), "left_ptr");

    click("searchField");
    QThread::msleep(300);
    EXPECT_EQ(pointAt("searchField"), "text");
    display.type("nima", {"Return"});
    twin.type("nima");
    twin.pressReturn();
    twin.wait(1s);
    EXPECT_EQ(pointAt("searchField"), "left_ptr");

    click("backButton");
    waitForMainMenu();
    EXPECT_EQ(pointAt("gameRequestButton"), "left_ptr");
    EXPECT_EQ(pointAt("header"), "left_ptr");
    finish();
}

} // namespace
} // namespace Tests
