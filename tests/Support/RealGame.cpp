/*
 * Runs the real server and game on a virtual display and plays them in step with a twin inside the
 * test. The twin's accounts are written to the real server's folder and its random numbers are
 * seeded anew, so that both sides start alike. From then on the twin tells where an object lies,
 * each click goes to both games, and the window's picture is compared with the twin's. The order
 * is addPlayer(), startServer(), startGame(): the files must be in place before the programs
 * start, and the game needs the address that the server prints.
 */
#include "Support/RealGame.h"

#include "Engine/Rendering/Conversions.h"
#include "Engine/Rendering/Renderer.h"
#include "server/AccountFile.h"
#include "server/World.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <fstream>

namespace Tests {
namespace {

// Each colour channel may be off by up to 8: 100 against 108 is alike, 100 against 109 is not.
// Alpha is not compared.
bool isAlike(QRgb one, QRgb other) {
    constexpr int rounding = 8;
    return std::abs(qRed(one) - qRed(other)) <= rounding && std::abs(qGreen(one) - qGreen(other)) <= rounding &&
           std::abs(qBlue(one) - qBlue(other)) <= rounding;
}

} // namespace

QString RealGame::programPath(const std::string& name) {
    return QString::fromStdString(Engine::Files::locateAsset(name));
}

void RealGame::startServer() {
    const Server::Settings& board = twinServer.settings();
    server.emplace(programPath("tiluka-server"),
                   QStringList{"--port", "0", "--data-dir", serverFolder.path(), "--seed", QString::number(rules.seed),
                               "--seats", QString::number(rules.seats), "--round-seconds",
                               QString::number(rules.roundLength.count()), "--round-words",
                               QString::number(rules.roundWords), "--board",
                               QString("%1x%2").arg(board.boardColumns).arg(board.boardRows)},
                   display.environment());
    // The address is what follows the last blank in the server's first line. Reading it also holds
    // the caller until the server has got that far.
    address = server->readLine().section(' ', -1);
}

void RealGame::startGame() {
    const QString size = QString("%1x%2").arg(twin.screenSize().width).arg(twin.screenSize().height);
    QProcessEnvironment environment = display.environment();
    environment.insert(gameEnvironment);
    game.emplace(programPath("tiluka"),
                 QStringList{"--server", address, "--data-dir", gameFolder.path(), "--size", size}, environment);
}

Server::Account RealGame::finish() {
    game->signal(SIGTERM);
    EXPECT_EQ(game->exitStatus(), 0);
    EXPECT_TRUE(server->isRunning());
    // Destroying the program waits for its end, so the accounts are loaded only after the server
    // has stopped writing them.
    server.reset();
    return Server::AccountFile(serverFolder.path().toStdString()).load().byId.rbegin()->second;
}

void RealGame::addPlayer(const std::string& name) {
    twin.account().name = name;
    twin.account().finishTutorial();
    // Both servers get the same accounts and the same luck from here on, so that they deal the same board.
    twin.account().udid = twin.system.reported.deviceId = "5f0c8a52-7d1e-4b6a-9c3f-2e8d4a1b7c90";
    std::ofstream(gameFolder.filePath("device-id").toStdString()) << twin.account().udid;
    Server::AccountFile(serverFolder.path().toStdString()).save(twinServer.world().accounts);
    // Seeding comes last, so that random numbers drawn while the account was set up make no
    // difference.
    twinServer.world().random.seed(rules.seed);
}

void RealGame::logIn() {
    addPlayer("نیما");
    startServer();
    startGame();
    twin.start();
    waitForMainMenu();
}

void RealGame::joinRound() {
    click("gameRequestButton");
    twin.waitFor<Scenes::GameScene>();
    // waitUntilShown() does not let the twin's time run, so the twin gets its second to settle
    // here.
    twin.wait(1s);
    waitUntilShown({"checkButton"});
}

Server::Word RealGame::playWord(std::size_t length) {
    // click() does not scroll as tapCells() does, so the word is looked for near a cell in view.
    const int cellInView = twinServer.round(twin).board.cellAt(3, 3);
    Server::Word word = twinServer.findWord(twin, {.length = length, .near = cellInView});
    for (const int cell : word.cells)
        click("cell" + std::to_string(cell));
    click("checkButton");
    return word;
}

// The display is made in the size of the twin's screen, so a pixel of the twin is the same pixel
// in the window.
QRect RealGame::pixelsOf(std::string_view id) const {
    const Engine::Box box = twin.get(id).contentBounds();
    const QRectF area(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
    return Engine::toQt(twin.runtime().renderer().contentToPixels()).mapRect(area).toRect();
}

void RealGame::click(std::string_view id) {
    // The window is clicked first, because the twin's tap may move or remove the object whose
    // place is needed.
    display.click(pixelsOf(id).center());
    twin.tap(id);
}

bool RealGame::shows(Ids ids) {
    twin.paint();
    const QImage& wanted = twin.runtime().renderer().screen();
    const QImage seen = display.picture();
    return std::ranges::all_of(ids, [&](std::string_view id) {
        // What lies beyond the picture's edge is not compared. An object wholly outside leaves an
        // empty area, which counts as not shown.
        const QRect area = pixelsOf(id) & seen.rect();
        // The bottom and right of a QRect are its last pixels, hence the inclusive ends: from 10
        // with a height of 5, the rows are 10 to 14.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (!isAlike(seen.pixel(x, y), wanted.pixel(x, y)))
                    return false;
            }
        }
        return !area.isEmpty();
    });
}

void RealGame::waitUntilShown(Ids ids) {
    for (const QDeadlineTimer deadline(patience); !shows(ids); QThread::msleep(50)) {
        // Gives up at the deadline, or at once when the game has ended, and leaves both pictures
        // behind for comparison.
        if (!deadline.hasExpired() && game->isRunning())
            continue;
        const std::string name(*ids.begin());
        const std::string stem = Engine::Files::locateAsset(name);
        twin.screenshot(stem + ".wanted.png");
        display.picture().save(QString::fromStdString(stem + ".seen.png"));
        throw std::runtime_error("The window never showed " + name + ". See " + stem + ".*");
    }
}

void RealGame::waitForMainMenu() {
    twin.waitFor<Scenes::MainMenuScene>();
    twin.wait(1s);
    waitUntilShown({"header", "gameRequestButton", "taskButton", "profile", "friendButton"});
}

} // namespace Tests
