/*
 * Starts the server process: reads and checks the command line, loads the dictionary, ties the
 * accounts file, the game server and the TCP host together, and runs Qt's event loop. Failures
 * travel as exceptions up to main, which turns them into a message on stderr and an exit code.
 */
#include "Engine/Services/Files.h"
#include "Libs/Trie.h"
#include "Models/BoardModel.h"
#include "server/TcpHost.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <iostream>

namespace {

struct Options {
    Server::Settings settings;
    std::uint16_t port;
    std::string folder;
};

// Both bounds are included. They also make the callers' narrowing casts lossless, as with the
// port, which is held to UINT16_MAX before it becomes 16 bits wide.
std::uint64_t numberOf(const QCommandLineParser& parser, const char* name, std::uint64_t low, std::uint64_t high) {
    bool isNumber = false;
    const std::uint64_t value = parser.value(name).toULongLong(&isNumber);
    if (!isNumber || value < low || value > high)
        throw std::invalid_argument(std::string("--") + name + " takes a number from " + std::to_string(low) + " to " +
                                    std::to_string(high));
    return value;
}

/// COLUMNSxROWS, within what the client takes and what hints need around a cell.
void readBoard(const QCommandLineParser& parser, Server::Settings& settings) {
    // "10x14" gives 10 columns and 14 rows. For "10" alone, value(1) yields an empty string, which
    // fails as a number, where indexing would run past the list.
    const QStringList sides = parser.value("board").split('x');
    bool isNumber[2] = {false, false};
    const int columns = sides.value(0).toInt(&isNumber[0]);
    const int rows = sides.value(1).toInt(&isNumber[1]);
    // The order matters: rows is known to be at least 4 before it divides. Dividing the maximum
    // avoids the product columns * rows, which could overflow an int, as 65536 by 65536 would.
    if (sides.size() != 2 || !isNumber[0] || !isNumber[1] || columns < 3 || rows < 4 ||
        columns > Models::BoardModel::maximumCellCount / rows)
        throw std::invalid_argument("--board takes COLUMNSxROWS: at least 3 columns and 4 rows, and at most " +
                                    std::to_string(Models::BoardModel::maximumCellCount) + " cells");
    settings.boardColumns = columns;
    settings.boardRows = rows;
}

Options readOptions() {
    // The defaults come from Settings itself, so the help text and the values in use agree.
    const Server::Settings defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for Tiluka's server, on the loopback address.");
    // Not the parser's own help option, which brings --help-all, for options of Qt's that this does not take.
    const QCommandLineOption help({"h", "help"}, "Shows these options.");
    // Without --seed each start draws a new one; serve prints it, so that the run can be repeated.
    parser.addOptions({
        help,
        {"port", "The port; 0 takes a free one.", "PORT", QString::number(Constants::Network_Server_Port)},
        {"data-dir", "Where the accounts are kept.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tiluka-server"},
        {"seed", "Makes boards and opponents repeatable.", "N", QString::number(std::random_device{}())},
        {"ask-number", "New players must verify a mobile number; the code is printed here."},
        {"round-seconds", "The length of a round.", "N", QString::number(defaults.roundLength.count())},
        {"round-words", "Ends a round early once a player has laid N words; 0 never does.", "N", "0"},
        {"seats", "Players in a round, 1 to 5.", "N", QString::number(defaults.seats)},
        {"board", "The board's size.", "COLUMNSxROWS",
         QString("%1x%2").arg(defaults.boardColumns).arg(defaults.boardRows)},
    });
    // A command line that is not understood is refused with the usage, rather than served as far as it goes.
    const auto misuse = [&parser](const QString& error) {
        // Builds the exception and leaves the throwing to the caller. The parser's options must be
        // added before this is called, since the help text lists them.
        return std::invalid_argument((error + "\n\n" + parser.helpText()).toStdString());
    };
    // Unlike process(), parse() reports an error back instead of ending the program, so misuse can
    // go through main like other failures.
    if (!parser.parse(QCoreApplication::arguments()))
        throw misuse(parser.errorText());
    if (!parser.positionalArguments().empty())
        throw misuse("Unexpected argument " + parser.positionalArguments().front());
    // showHelp ends the process. It comes before the values are read, so a bad --port does not
    // stand in the way of the help, whereas an unknown option does.
    if (parser.isSet(help))
        parser.showHelp();
    // Settings that are not named here keep their defaults; the board's size follows from
    // readBoard.
    Options options{.settings = {.seed = numberOf(parser, "seed", 0, UINT64_MAX),
                                 .askNumber = parser.isSet("ask-number"),
                                 .seats = static_cast<int>(numberOf(parser, "seats", 1, 5)),
                                 .roundLength = std::chrono::seconds(numberOf(parser, "round-seconds", 1, 3599)),
                                 .roundWords = numberOf(parser, "round-words", 0, 1000)},
                    .port = static_cast<std::uint16_t>(numberOf(parser, "port", 0, UINT16_MAX)),
                    .folder = parser.value("data-dir").toStdString()};
    readBoard(parser, options.settings);
    return options;
}

Libs::Trie loadDictionary() {
    QFile file(QString::fromStdString(Engine::Files::locateAsset(Libs::dictionaryAsset)));
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error("Cannot read " + file.fileName().toStdString());
    return Libs::Trie::createTrie(file.readAll().toStdString());
}

// The order of these locals matters: the server uses the dictionary, and the host refers to the
// server and the file. They are destroyed in reverse, so the host goes first, while what it refers
// to still exists.
int serve(const Options& options) {
    const Libs::Trie dictionary = loadDictionary();
    Server::AccountFile file(options.folder);
    Server::GameServer server(options.settings, dictionary, Server::TcpHost::now(), file.load());
    // Set before the host exists, because the default print discards its lines.
    server.world().print = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
    // Throws if the port cannot be had, so the line with the port appears only once the host is
    // listening.
    const Server::TcpHost host(server, file, options.port);
    // Scripts read the port from the end of this line.
    std::cout << "Seed " << options.settings.seed << ". Listening on 127.0.0.1:" << host.port() << '\n' << std::flush;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before readOptions asks for the arguments and before the host creates its sockets
    // and timer.
    const QCoreApplication application(argc, argv);
    // Whoever wanted only the port may have stopped reading, and any client can make us print.
    std::signal(SIGPIPE, SIG_IGN);
    // std::invalid_argument is itself a std::exception, so its handler has to come first. Exit
    // code 2 then stands for a refused command line, and 1 for other failures, such as an
    // unreadable dictionary or a port already in use.
    try {
        return serve(readOptions());
    } catch (const std::invalid_argument& error) {
        std::cerr << "tiluka-server: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tiluka-server: " << error.what() << '\n';
        return 1;
    }
}
