#include "BarePainter.h"
#include "CirclingFinger.h"
#include "Support/Playing.h"
#include "TimedClient.h"

#include <benchmark/benchmark.h>

namespace Benchmarks {
namespace {

constexpr Engine::PixelSize screen{1080, 1920};
constexpr std::size_t longWord = 7;

/// A round on a square board in which the player has spelt a long word and is about to confirm it.
class BusyRound {
public:
    BusyRound(int side, std::uint64_t seed)
        : game_(screen, {.seed = seed, .opponentsPlay = false, .boardRows = side, .boardColumns = side}),
          middle_(side * side / 2 + side / 2) {
        Tests::joinRound(game_.client);
        Tests::tapCells(game_.client, game_.server.findWord(game_.client, {.length = longWord, .near = middle_}).cells);
        game_.frame();
    }

    /// For as long as the word's fireworks last, the finger drags the board round and opponents lay words.
    void play(const std::function<void(double frameTime)>& afterFrame) {
        constexpr int frameCount = 120;
        constexpr int framesPerOpponentWord = 20;
        for (int frame = 0; frame < frameCount; ++frame) {
            if (frame % framesPerOpponentWord == 0)
                game_.server.layOpponentWord(game_.client, {.length = 4, .near = middle_});
            afterFrame(game_.frame([&] { touch(frame); }));
        }
        Engine::require(game_.server.seat(game_.client).words.size() == 1, "The long word was not accepted.");
    }

    [[nodiscard]] Engine::Runtime& runtime() const { return game_.client.runtime(); }

private:
    void touch(int frame) {
        const Engine::Point finger = circlingFinger(frame / 10.0);
        if (frame == 0) {
            game_.client.tap("checkButton");
            game_.client.press(finger);
        } else {
            game_.client.moveTo(finger);
        }
    }

    TimedClient game_;
    int middle_;
};

/// Each round is the first of a new client, so the frames that load the fireworks count too.
void BusyRounds(benchmark::State& state) {
    Samples small;
    Samples large;
    Samples bare;
    Samples sprites;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        BusyRound(20, ++seed).play([&](double time) { small.add(time); });
        BusyRound(40, seed).play([&](double time) { large.add(time); });

        // The same round once more, since cutting out the sprites between timed frames would empty the caches.
        BusyRound replay(20, seed);
        BarePainter painter(replay.runtime(), screen);
        replay.play([&](double) {
            painter.takeSprites();
            painter.paint(); // To fill them again.
            bare.add(processorTimeOf([&] { painter.paint(); }));
            sprites.add(painter.spriteCount());
        });
    }
    state.counters = {{"median", small.median()},       {"p99", small.percentile(99)}, {"bareMedian", bare.median()},
                      {"bareP99", bare.percentile(99)}, {"sprites", sprites.median()}, {"largeMedian", large.median()}};
}
BENCHMARK(BusyRounds)->Iterations(8);

/// The round of the real window's drag, without the window: a finger alone moves the board, and all of it is repainted.
void DragRound(benchmark::State& state) {
    const Engine::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    TimedClient game(size, Support::StandIn::Quiet);
    Tests::joinRound(game.client);
    game.frame([&] { game.client.press(circlingFinger(0)); });
    Samples frames;
    for (auto _ : state) {
        for (int frame = 1; frame <= 240; ++frame)
            frames.add(game.frame([&] { game.client.moveTo(circlingFinger(frame / 10.0)); }));
    }
    state.counters["median"] = frames.median();
}
BENCHMARK(DragRound)->Args({405, 720})->Args({1080, 1920})->Iterations(5);

void TapOnCell(benchmark::State& state) {
    TimedClient game(screen, Support::StandIn::Quiet);
    Tests::joinRound(game.client);
    game.frame();
    const Engine::Box cell = game.client.get("cell23").contentBounds();
    const Engine::Point besideLetter{cell.left + cell.width() / 5, cell.center().y};
    const Engine::Color untouched = game.client.colorAt(besideLetter);

    int frames = 0;
    for (auto _ : state) {
        game.client.tapAt(cell.center());
        do
            game.frame();
        while (++frames < 60 && game.client.colorAt(besideLetter) == untouched);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(TapOnCell)->Iterations(1);

} // namespace
} // namespace Benchmarks
