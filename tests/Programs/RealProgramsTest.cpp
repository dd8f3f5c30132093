#include "Engine/Rendering/Conversions.h"
#include "Engine/Rendering/Renderer.h"
#include "Support/VirtualDisplay.h"
#include "Support/World.h"
#include "server/AccountFile.h"
#include "server/World.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <fstream>

namespace Tests {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Ids = std::initializer_list<std::string_view>;

constexpr Server::Settings rules{.seed = 7, .seats = 1, .roundLength = 3000s, .roundWords = 1};

QString programPath(const std::string& name) {
    return QString::fromStdString(Engine::Files::locateAsset(name));
}

bool isAlike(QRgb one, QRgb other) {
    constexpr int rounding = 8;
    return std::abs(qRed(one) - qRed(other)) <= rounding && std::abs(qGreen(one) - qGreen(other)) <= rounding &&
           std::abs(qBlue(one) - qBlue(other)) <= rounding;
}

/// The game and its server as a player runs them: two processes, a window, a mouse and TCP. Nothing can be asked of
/// the game, so a twin of it plays each step first, in this process, and tells where to click and what to see.
struct RealPrograms : testing::Test {
    Support::StandIn twinServer{rules};
    Client twin{twinServer};
    QTemporaryDir serverFolder;
    QTemporaryDir gameFolder;
    VirtualDisplay display{{twin.screenSize().width, twin.screenSize().height}};
    std::optional<Program> server;
    std::optional<Program> game;
    QString address;

    void startServer() {
        server.emplace(programPath("tiluka-server"),
                       QStringList{"--port", "0", "--data-dir", serverFolder.path(), "--seed",
                                   QString::number(rules.seed), "--seats", QString::number(rules.seats),
                                   "--round-seconds", QString::number(rules.roundLength.count()), "--round-words",
                                   QString::number(rules.roundWords)},
                       display.environment());
        address = server->readLine().section(' ', -1);
    }
    void startGame() {
        const QString size = QString("%1x%2").arg(twin.screenSize().width).arg(twin.screenSize().height);
        game.emplace(programPath("tiluka"),
                     QStringList{"--server", address, "--data-dir", gameFolder.path(), "--size", size},
                     display.environment());
    }
    /// Ends both programs, and gives the newest of the accounts that the server leaves behind.
    Server::Account finish() {
        game->signal(SIGTERM);
        EXPECT_EQ(game->exitStatus(), 0);
        EXPECT_TRUE(server->isRunning());
        server.reset();
        return Server::AccountFile(serverFolder.path().toStdString()).load().byId.rbegin()->second;
    }

    /// Gives both servers the same accounts and the same luck from here on, so that they deal the same board.
    void shareTwinsAccount() {
        twin.account().udid = twin.system.reported.deviceId = "5f0c8a52-7d1e-4b6a-9c3f-2e8d4a1b7c90";
        std::ofstream(gameFolder.filePath("device-id").toStdString()) << twin.account().udid;
        Server::AccountFile(serverFolder.path().toStdString()).save(twinServer.world().accounts);
        twinServer.world().random.seed(rules.seed);
    }

    [[nodiscard]] QRect pixelsOf(std::string_view id) const {
        const Engine::Box box = twin.get(id).contentBounds();
        const QRectF area(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
        return Engine::toQt(twin.runtime().renderer().contentToPixels()).mapRect(area).toRect();
    }
    void click(std::string_view id) {
        display.click(pixelsOf(id).center());
        twin.tap(id);
    }

    /// Whether the window shows these objects as the twin does, pixel for pixel. Name only what comes to rest.
    bool shows(Ids ids) {
        twin.paint();
        const QImage& wanted = twin.runtime().renderer().screen();
        const QImage seen = display.picture();
        return std::ranges::all_of(ids, [&](std::string_view id) {
            const QRect area = pixelsOf(id) & seen.rect();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (!isAlike(seen.pixel(x, y), wanted.pixel(x, y)))
                        return false;
                }
            }
            return !area.isEmpty();
        });
    }
    void waitUntilShown(Ids ids) {
        for (const QDeadlineTimer deadline(patience); !shows(ids); QThread::msleep(50)) {
            if (!deadline.hasExpired() && game->isRunning())
                continue;
            const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
            const std::string stem = Engine::Files::locateAsset(name);
            twin.screenshot(stem + ".wanted.png");
            display.picture().save(QString::fromStdString(stem + ".seen.png"));
            throw std::runtime_error("The window never showed " + std::string(*ids.begin()) + ". See " + stem + ".*");
        }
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
    const Ids menu{"header", "gameRequestButton", "taskButton", "profile", "friendButton"};
    twin.account().name = "نیما";
    twin.account().finishTutorial();
    shareTwinsAccount();
    startServer();
    startGame();
    twin.logIn();
    waitUntilShown(menu);

    click("gameRequestButton");
    twin.waitFor<Scenes::GameScene>();
    twin.wait(1s);
    waitUntilShown({"checkButton"});

    constexpr int cellInView = 2 * Server::Board::Columns + 3;
    const Server::Word word = twinServer.findWord(twin, {.length = 4, .near = cellInView});
    for (const int cell : word.cells)
        click("cell" + std::to_string(cell));
    click("checkButton");
    twin.wait(15s);
    waitUntilShown({"result"});

    click("backButton");
    twin.waitFor<Scenes::MainMenuScene>();
    twin.wait(1s);
    waitUntilShown(menu);

    const Server::Account account = finish();
    EXPECT_THAT(account.timesFound, ElementsAre(Pair(word.text, 1)));
    EXPECT_EQ(account.totalScore, word.score);
}

} // namespace
} // namespace Tests
