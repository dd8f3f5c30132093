// The real game in a window under Xvfb, watched from outside: through /proc, and through the display's pixels.
// A pixel that we overwrite with a marker stays so until the game paints it again.

#include "CirclingFinger.h"
#include "Engine/Rendering/Renderer.h"
#include "PoolStarts.h"
#include "ProcessorTime.h"
#include "Samples.h"
#include "Support/RealGame.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <fstream>
#include <thread>

namespace Benchmarks {
namespace {

using Tests::Program;
using Tests::RealGame;

constexpr QRgb marker = 0xff00ff;

/// In milliseconds, from the start of the action until the middle of the display has been painted.
double timeToPaint(
    RealGame& real, const std::function<void()>& action = [] {}) {
    const auto [width, height] = real.twin.screenSize();
    const std::atomic_ref middle(real.display.pixels()[height / 2 * width + width / 2]);
    middle = marker;
    QElapsedTimer watch;
    watch.start();
    action();
    for (; middle == marker; std::this_thread::sleep_for(100us))
        Engine::require(!watch.hasExpired(Tests::patience.count()), "The window is not painted.");
    return static_cast<double>(watch.nsecsElapsed()) / 1e6;
}

/// The most that it has had resident, shared libraries included, in millions of bytes.
double peakMemoryOf(const Program& program) {
    std::ifstream status("/proc/" + std::to_string(program.id()) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    Engine::require(static_cast<bool>(status >> kibibytes), "The program's memory cannot be read.");
    return kibibytes * 1024 / 1e6;
}

/// For xdotool: drags the board round as the headless round does, for a minute or more.
QStringList circlingDrag(const Engine::Transform& contentToPixels) {
    QStringList commands;
    for (int step = 0; step < 15000; ++step) {
        const Engine::Point finger = contentToPixels.map(circlingFinger(step / 40.0));
        commands << "mousemove" << QString::number(qRound(finger.x)) << QString::number(qRound(finger.y)) << "sleep"
                 << "0.004";
        if (step == 0)
            commands << "mousedown"
                     << "1";
    }
    return commands;
}

struct FrameCost {
    double processorTime; ///< In milliseconds.
    double rate;          ///< Frames a second.
    double poolStarts;    ///< Tasks handed to Qt's thread pool, a frame.
};

/// What the program spends on each of the next frames in which it paints the middle of the display.
FrameCost costOfFrames(const Program& program, std::span<QRgb> pixels, QSize size, int frames,
                       const PoolStarts* starts = nullptr) {
    const std::atomic_ref middle(pixels[size.height() / 2 * size.width() + size.width() / 2]);
    const auto nextFrame = [&] {
        middle = marker;
        QElapsedTimer watch;
        watch.start();
        for (; middle == marker; std::this_thread::sleep_for(100us))
            Engine::require(!watch.hasExpired(Tests::patience.count()), "The window is not painted.");
    };
    nextFrame();
    const double before = processorTimeSoFar(program);
    const long startsBefore = starts ? starts->count() : 0;
    QElapsedTimer watch;
    watch.start();
    for (int frame = 0; frame < frames; ++frame)
        nextFrame();
    return {1000 * (processorTimeSoFar(program) - before) / frames, 1000.0 * frames / watch.elapsed(),
            starts ? static_cast<double>(starts->count() - startsBefore) / frames : 0};
}

/// The game while a finger drags the board, beside a bare Qt widget on a display of its own that repaints all of its
/// area as often. Both run at once, and are measured in turns.
void RealDrag(benchmark::State& state) {
    const Engine::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const QSize qtSize(size.width, size.height);
    RealGame real(size);
    const PoolStarts starts;
    real.gameEnvironment = starts.environment();
    real.logIn();
    real.joinRound();
    const Tests::VirtualDisplay bareDisplay(qtSize);
    const Program bare(RealGame::programPath("tiluka-repainting-window"),
                       {QString("%1x%2").arg(size.width).arg(size.height)}, bareDisplay.environment());
    const Program mouse("xdotool", circlingDrag(real.twin.runtime().renderer().contentToPixels()),
                        real.display.environment());
    std::this_thread::sleep_for(1s);

    constexpr int framesInTurn = 120;
    std::array<Samples, 5> samples; // The game's time, rate and pool starts, then the widget's time and rate.
    for (auto _ : state) {
        const FrameCost game = costOfFrames(real.game.value(), real.display.pixels(), qtSize, framesInTurn, &starts);
        const FrameCost widget = costOfFrames(bare, bareDisplay.pixels(), qtSize, framesInTurn);
        for (int i = 0;
             const double figure : {game.processorTime, game.rate, game.poolStarts, widget.processorTime, widget.rate})
            samples.at(i++).add(figure);
    }
    state.counters = {{"game", samples[0].median()},
                      {"gameRate", samples[1].median()},
                      {"poolStarts", samples[2].median()},
                      {"bare", samples[3].median()},
                      {"bareRate", samples[4].median()}};
    real.display.picture().save(
        QString::fromStdString(Engine::Files::locateAsset("real-drag-" + std::to_string(size.width) + ".png")));
}
BENCHMARK(RealDrag)->Args({405, 720})->Args({1080, 1920})->Iterations(7);

void StartUp(benchmark::State& state) {
    RealGame real;
    real.logIn(); // The first start of all fills the font cache.
    Samples game;
    Samples empty;
    const auto closeWindow = [&real] {
        real.game.reset();
        std::this_thread::sleep_for(100ms); // The display clears it a moment later.
    };
    for (auto _ : state) {
        closeWindow();
        game.add(timeToPaint(real, [&] { real.startGame(); }));
        closeWindow();
        empty.add(timeToPaint(real, [&] {
            real.game.emplace(RealGame::programPath("tiluka-empty-window"), QStringList(), real.display.environment());
        }));
    }
    state.counters = {
        {"game", game.median()}, {"empty", empty.median()}, {"emptyPeak", peakMemoryOf(real.game.value())}};
}
BENCHMARK(StartUp)->Iterations(15);

/// The longest that the screen stands still on the way from the loading scene to the main menu, which has the login's
/// work and the menu's first frame on it, beside the loading scene's own frames: its letters move all the while, and
/// so does the menu as it comes. Watched in the display's pixels, from the loading scene's first frame until the menu
/// has shown for half a second. The stillness that the menu's first frame ends is given apart.
void LoadingToMenu(benchmark::State& state) {
    Samples longest;
    Samples arrivals; ///< The stillness that the menu's first frame ends.
    Samples waves;
    for (auto _ : state) {
        RealGame real;
        real.addPlayer("نیما");
        real.startServer();
        const std::span<QRgb> pixels = real.display.pixels();
        const auto width = static_cast<std::ptrdiff_t>(real.twin.screenSize().width);
        std::vector<QRgb> last(pixels.begin(), pixels.end());
        struct Change {
            double at;     ///< In milliseconds.
            int rowsMoved; ///< Of every eighth row.
        };
        std::vector<Change> changes;
        QElapsedTimer watch;
        watch.start();
        real.startGame();
        for (; !watch.hasExpired(6000); std::this_thread::sleep_for(200us)) {
            if (std::equal(pixels.begin(), pixels.end(), last.begin()))
                continue;
            int rowsMoved = 0;
            for (std::ptrdiff_t row = 0; row < std::ssize(pixels) / width; row += 8) {
                const auto start = row * width;
                rowsMoved +=
                    std::equal(pixels.begin() + start, pixels.begin() + start + width, last.begin() + start) ? 0 : 1;
            }
            changes.push_back({static_cast<double>(watch.nsecsElapsed()) / 1e6, rowsMoved});
            std::ranges::copy(pixels, last.begin());
        }
        Engine::require(changes.size() > 2, "The window is not painted.");
        // A login takes two seconds and more, and the menu's first frame is the one after that which repaints the most.
        const auto afterLogin = std::ranges::find_if(changes, [](const Change& change) { return change.at > 2000; });
        const auto menu = std::ranges::max_element(afterLogin, changes.end(), std::less<>(), &Change::rowsMoved);
        Engine::require(menu != changes.end(), "The main menu is not shown.");
        double gap = 0;
        Samples wave;
        for (auto change = changes.begin() + 1; change != changes.end() && change->at < menu->at + 500; ++change) {
            const double interval = change->at - (change - 1)->at;
            gap = std::max(gap, interval);
            if (change < menu - 1)
                wave.add(interval);
            if (change == menu)
                arrivals.add(interval);
        }
        longest.add(gap);
        waves.add(wave.median());
    }
    state.counters = {{"longest", longest.median()}, {"arrival", arrivals.median()}, {"waves", waves.median()}};
}
BENCHMARK(LoadingToMenu)->Iterations(5);

/// Leaves the caches as full as they are in a player's second round.
void playAWhile(RealGame& real) {
    const auto returnFrom = [&real](std::string_view shown) {
        real.twin.wait(15s);
        real.waitUntilShown({shown});
        real.click("backButton");
        real.waitForMainMenu();
    };
    for (const char* button : {"profile", "friendButton", "rankButton"}) {
        real.click(button);
        returnFrom("backButton");
    }
    real.joinRound();
    real.playWord(5);
    returnFrom("result");
}

/// On a board of range(0) columns and range(1) rows, in the second round and after visits to other screens, while a
/// finger drags the board round.
void RealRound(benchmark::State& state) {
    RealGame real;
    real.twinServer.settings().boardColumns = static_cast<int>(state.range(0));
    real.twinServer.settings().boardRows = static_cast<int>(state.range(1));
    real.logIn();
    playAWhile(real);
    real.joinRound();

    const Program mouse("xdotool", circlingDrag(real.twin.runtime().renderer().contentToPixels()),
                        real.display.environment());
    timeToPaint(real);
    std::this_thread::sleep_for(500ms);
    timeToPaint(real);
    Samples intervals;
    for (auto _ : state)
        intervals.add(timeToPaint(real));
    state.counters = {{"peak", peakMemoryOf(real.game.value())},
                      {"rate", 1000 / intervals.mean()},
                      {"p99", intervals.percentile(99)}};
}
BENCHMARK(RealRound)->Args({10, 14})->Args({40, 40})->Args({80, 80})->Args({100, 100})->Iterations(600);

/// The profile, with the music playing. The main menu is never still: its lottery cards take turns.
void StillScreen(benchmark::State& state) {
    constexpr auto watched = 10s;
    RealGame real;
    real.logIn();
    real.click("profile");
    real.twin.wait(5s);
    real.waitUntilShown({"moodRow"});
    std::this_thread::sleep_for(3s);

    const std::span<QRgb> pixels = real.display.pixels();
    std::ranges::fill(pixels, marker);
    const double before = processorTimeSoFar(real.game.value());
    for (auto _ : state)
        std::this_thread::sleep_for(watched);
    state.counters["load"] = 100 * (processorTimeSoFar(real.game.value()) - before) / Engine::inSeconds(watched);
    state.counters["painted"] = static_cast<double>(std::ssize(pixels) - std::ranges::count(pixels, marker));
}
BENCHMARK(StillScreen)->Iterations(1);

} // namespace
} // namespace Benchmarks
