// A round that nobody touches, in the real window under Xvfb, while three scripted opponents lay their words: what
// changes is the clock once a second and a word now and then. Beside it, at the same time on a display of its own,
// Tanglet's timed round (a word-grid game from Debian built on Qt Widgets), whose clock ticks as ours does.

#include "PoolStarts.h"
#include "ProcessorTime.h"
#include "Samples.h"
#include "Support/RealGame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <thread>

namespace Benchmarks {
namespace {

using Tests::Program;
using Tests::RealGame;

/// Three opponents who play as they do for a player, in a round that outlasts the measurement.
constexpr Server::Settings withOpponents{.seed = 7, .seats = 4, .roundLength = 3000s};

/// Tanglet goes on with the game that its settings name, so a timed round (three minutes on the clock) is started
/// without a click.
void writeTangletRound(const QString& home) {
    const QString folder = home + "/.config/GottCode";
    Engine::require(QDir().mkpath(folder), "Tanglet's settings cannot be written.");
    std::ofstream(QString(folder + "/Tanglet.conf").toStdString()) << R"([Board]
Density=1
Minimum=3
Size=4
TimerMode=1

[Current]
Density=1
Dice=tanglet:en/dice
Letters=A, R, X, E, A, E, S, I, T, B, P, R, U, N, S, H
Locale=en
Minimum=3
Size=4
TimerMode=1
Version=3
Words=tanglet:en/words
)";
}

/// How many frames paint this pixel of the display within the time: it is overwritten with a colour that the game
/// never paints, and stays so until the game paints it again.
int framesPainting(QRgb& pixel, std::chrono::milliseconds time) {
    constexpr QRgb marker = 0xff00ff;
    const std::atomic_ref watched(pixel);
    int frames = 0;
    QElapsedTimer watch;
    watch.start();
    for (watched = marker; !watch.hasExpired(time.count()); std::this_thread::sleep_for(100us)) {
        if (watched != marker) {
            ++frames;
            watched = marker;
        }
    }
    return frames;
}

/// Both at once, over the same seconds, so that a busy machine weighs on both alike. With the player's gold as the
/// argument: a player who can afford a hint sees the hint button shake all through the round, one who cannot does not.
void UntouchedRound(benchmark::State& state) {
    constexpr auto watched = 10s;
    RealGame real({405, 720}, withOpponents);
    real.twin.account().gold = static_cast<int>(state.range(0));
    const PoolStarts starts;
    real.gameEnvironment = starts.environment();
    real.logIn();
    real.joinRound();

    std::optional<Tests::VirtualDisplay> tangletDisplay;
    std::optional<Program> tanglet;
    if (const QString path = QStandardPaths::findExecutable("tanglet", {"/usr/games"}); !path.isEmpty()) {
        tangletDisplay.emplace(QSize(640, 720));
        writeTangletRound(tangletDisplay->environment().value("HOME"));
        tanglet.emplace(path, QStringList(), tangletDisplay->environment());
    }
    // The opponents take their seats, and Tanglet reads its words.
    std::this_thread::sleep_for(5s);

    // Each frame in which the hint button moves paints its middle.
    const QPoint hint = real.pixelsOf("boostHint").center();
    QRgb& hintPixel = real.display.pixels()[(hint.y() * real.twin.screenSize().width) + hint.x()];
    Samples game;
    Samples baseline;
    Samples poolStarts;
    for (auto _ : state) {
        const double gameBefore = processorTimeSoFar(real.game.value());
        const double tangletBefore = tanglet ? processorTimeSoFar(*tanglet) : 0;
        const long startsBefore = starts.count();
        const int frames = framesPainting(hintPixel, watched);
        game.add(100 * (processorTimeSoFar(real.game.value()) - gameBefore) / Engine::inSeconds(watched));
        if (tanglet)
            baseline.add(100 * (processorTimeSoFar(*tanglet) - tangletBefore) / Engine::inSeconds(watched));
        if (frames > 0)
            poolStarts.add(static_cast<double>(starts.count() - startsBefore) / frames);
    }
    Engine::require(real.game->isRunning() && (!tanglet || tanglet->isRunning()), "A program has ended.");
    state.counters["game"] = game.median();
    if (tanglet)
        state.counters["tanglet"] = baseline.median();
    if (poolStarts.count() > 0)
        state.counters["poolStarts"] = poolStarts.median();
    const std::string gold = std::to_string(state.range(0));
    real.display.picture().save(QString::fromStdString(Engine::Files::locateAsset("untouched-round-" + gold + ".png")));
    if (tangletDisplay)
        tangletDisplay->picture().save(QString::fromStdString(Engine::Files::locateAsset("untouched-tanglet.png")));
}
BENCHMARK(UntouchedRound)->ArgName("gold")->Arg(500)->Arg(0)->Iterations(5)->Unit(benchmark::kSecond);

} // namespace
} // namespace Benchmarks
