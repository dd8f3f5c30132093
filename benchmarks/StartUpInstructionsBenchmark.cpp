// The instructions that a program runs from its start until its first frame is on the display, counted by callgrind,
// which gives the same count however busy the machine is. Beside the game: an empty Qt window, and Tanglet, a word-grid
// game from Debian built on Qt Widgets, if it is installed.

#include "Support/RealGame.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

namespace Benchmarks {
namespace {

using Tests::Program;
using Tests::RealGame;

struct Measured {
    QString path;
    QStringList arguments;
    /// Whether it ends of itself after its first frame. Any other is stopped once the display shows that frame.
    bool quitsAfterFirstFrame = false;
};

/// Starts it, waits until the middle of the display has been painted, and ends it unless it ends of itself.
void runToFirstFrame(RealGame& real, const Measured& measured, const QStringList& wrapper,
                     const QProcessEnvironment& environment) {
    constexpr QRgb marker = 0xff00ff;
    const auto [width, height] = real.twin.screenSize();
    const std::atomic_ref middle(real.display.pixels()[height / 2 * width + width / 2]);
    middle = marker;
    const QStringList command = wrapper + QStringList(measured.path) + measured.arguments;
    Program program(command.first(), command.sliced(1), environment);
    QElapsedTimer watch;
    watch.start();
    for (; middle == marker; std::this_thread::sleep_for(100us))
        Engine::require(!watch.hasExpired(Tests::patience.count()), "The program paints nothing.");
    if (measured.quitsAfterFirstFrame)
        Engine::require(program.exitStatus() == 0, "The game has not ended after its first frame.");
    else
        program.signal(SIGTERM);
    program.exitStatus();
    std::this_thread::sleep_for(100ms); // The display clears its window a moment later.
}

/// In millions.
double instructionsToFirstFrame(RealGame& real, const Measured& measured, const QString& profile) {
    QProcessEnvironment environment = real.display.environment();
    if (measured.quitsAfterFirstFrame)
        environment.insert("TILUKA_QUIT_AFTER_FIRST_FRAME", "1");
    // Once alone, so that the font cache and the program's own files are there already.
    runToFirstFrame(real, measured, {}, environment);
    runToFirstFrame(real, measured, {"valgrind", "--quiet", "--tool=callgrind", "--callgrind-out-file=" + profile},
                    environment);

    std::ifstream file(profile.toStdString());
    std::string word;
    while (file >> word && word != "summary:") {
    }
    double instructions = 0;
    Engine::require(static_cast<bool>(file >> instructions), "callgrind has counted nothing.");
    return instructions / 1e6;
}

void StartUpInstructions(benchmark::State& state) {
    RealGame real;
    real.startServer();
    const QString size = QString("%1x%2").arg(real.twin.screenSize().width).arg(real.twin.screenSize().height);
    std::map<std::string, Measured> programs{
        {"game",
         {RealGame::programPath("tiluka"),
          {"--server", real.address, "--data-dir", real.gameFolder.path(), "--size", size},
          true}},
        {"empty", {RealGame::programPath("tiluka-empty-window"), {}}},
    };
    const QStringList debianGames{"/usr/games"};
    if (const QString tanglet = QStandardPaths::findExecutable("tanglet", debianGames); !tanglet.isEmpty())
        programs["tanglet"] = {tanglet, {}};

    const QTemporaryDir profiles;
    for (auto _ : state) {
        for (const auto& [name, measured] : programs)
            state.counters[name] =
                instructionsToFirstFrame(real, measured, profiles.filePath(QString::fromStdString(name)));
    }
}
BENCHMARK(StartUpInstructions)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Benchmarks
