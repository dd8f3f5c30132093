#include "Support/RealGame.h"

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

} // namespace
} // namespace Tests
