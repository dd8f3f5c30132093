#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Services/Files.h"
#include "Support/Program.h"
#include "Support/SocketClient.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <tuple>

using Support::SocketClient;
using namespace testing;
using namespace std::chrono_literals;
namespace Type = NetworkEventTypesData;

namespace {

/// The stand-in as a program, on a free loopback port, with a folder of its own.
struct StandInProgram : Test {
    QTemporaryDir folder;

    // The caller's options come first and the fixed ones after them. Port 0 lets the system choose
    // a free port, so the real one has to be read from the output with portOf().
    Tests::Program start(QStringList options = {}) {
        options << "--port"
                << "0"
                << "--data-dir" << folder.path();
        return {QString::fromStdString(Engine::Files::locateAsset("tiluka-server")), options};
    }

    // Takes what follows the last colon, so a line ending in ":4711" gives 4711. Text that is no
    // 16-bit number gives 0.
    static std::uint16_t portOf(Tests::Program& server) { return server.readLine().section(':', -1).toUShort(); }
};

TEST_F(StandInProgram, LetsGoOfAClientThatNeverReadsAndAnswersTheOthers) {
    Tests::Program server = start();
    const std::uint16_t port = portOf(server);
    SocketClient reader(port);
    reader.logIn("reader");
    SocketClient hoarder(port, 4096);
    hoarder.send(Type::Subscribe);

    // Tens of megabytes of answers, far beyond what a client that reads ever lets pile up.
    constexpr int most = 30'000;
    int sent = 0;
    while (sent < most && hoarder.send(Type::Player_Load, SocketClient::loginRequest("hoarder"))) {
        // With at most 30'000 requests the reader asks up to six times during the flood, which
        // shows that the unread answers do not hold up others.
        if (++sent % 5000 == 0) {
            EXPECT_EQ(reader.ask(Type::Ranking_Local).type, Type::Ranking_Local);
        }
    }
    EXPECT_TRUE(hoarder.isClosedWithin(10s)) << sent << " requests were sent";
    EXPECT_EQ(reader.ask(Type::Ranking_Local).type, Type::Ranking_Local);
    EXPECT_TRUE(server.isRunning());
}

TEST_F(StandInProgram, MakesBoardsOfAnySizeThatTheClientTakes) {
    // The option names columns before rows: "25x7" means 7 rows of 25 letters.
    for (const auto& [size, rows, columns] : {std::tuple{"100x100", 100, 100}, {"3x4", 4, 3}, {"25x7", 7, 25}}) {
        Tests::Program server = start({"--board", size, "--seats", "1"});
        SocketClient player(portOf(server));
        player.logIn("player");
        Thrift::NetworkEvent request;
        request.__isset.gameJoinRequestData = true;
        request.gameJoinRequestData.__set_game_type(static_cast<int>(Constants::Game_Types::Normal));
        const Thrift::BoardModel board = player.ask(Type::Game_Join, request).gameJoinResultData.game.board;
        EXPECT_EQ(board.row_size, rows) << size;
        EXPECT_EQ(board.column_size, columns) << size;
        EXPECT_THAT(board.letter_ids, SizeIs(rows * columns)) << size;
    }
    // The first three lie one step outside sizes accepted above: 101 columns, 2 columns, 3 rows.
    // The others are malformed.
    for (const char* size : {"101x100", "2x14", "10x3", "10", "10x14x2", "x14", "ten"})
        EXPECT_EQ(start({"--board", size}).exitStatus(), 2) << size;
}

TEST_F(StandInProgram, RefusesACommandLineItDoesNotKnowWithItsUsage) {
    for (const char* option : {"--help-all", "--ports", "-x", "--port", "serve"}) {
        QProcess server;
        // The tested option goes last, so "--port" is left without its value.
        server.start(QString::fromStdString(Engine::Files::locateAsset("tiluka-server")),
                     {"--port", "0", "--data-dir", folder.path(), option});
        ASSERT_TRUE(server.waitForFinished(10'000)) << option;
        EXPECT_EQ(server.exitStatus(), QProcess::NormalExit) << option;
        EXPECT_EQ(server.exitCode(), 2) << option;
        EXPECT_THAT(server.readAllStandardOutput().toStdString(), IsEmpty()) << option;
        const std::string error = server.readAllStandardError().toStdString();
        EXPECT_THAT(error, AllOf(HasSubstr("Usage:"), HasSubstr("--round-words"))) << option;
    }
}

} // namespace
