// The hitch that a player feels when a screen opens for the first time, and its pictures are read and scaled.

#include "App/Application.h"
#include "TimedClient.h"

#include <benchmark/benchmark.h>

#include <map>

namespace Benchmarks {
namespace {

struct Opening {
    std::string name;
    std::function<void(TimedClient&)> open;
    Engine::Duration time = 1s; ///< Until it has come to rest.
};

auto tapping(const char* id) {
    return [id](TimedClient& game) { game.client.tap(id); };
}

double longestFrame(TimedClient& game, const Opening& opening) {
    double longest = game.frame([&] { opening.open(game); });
    for (auto left = opening.time; left > 0s; left -= Engine::Device::frameTime)
        longest = std::max(longest, game.frame());
    return longest;
}

void FirstOpening(benchmark::State& state) {
    // Each way starts in the main menu of a new client.
    const std::vector<std::vector<Opening>> ways{
        {{"alert", [](TimedClient& game) { game.client.app().alerts.showFailure("خطایی رخ داده است."); }}},
        {{"tasks", tapping("taskButton")}},
        {{"profile", tapping("profile")}},
        {{"friends", tapping("friendButton")}},
        {{"rankings", tapping("rankButton")}},
        {{"round", tapping("gameRequestButton"), 10s},
         {"result", [](TimedClient& game) { game.server.finishRound(game.client); }, 2s}},
    };
    const Engine::PixelSize screen{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};

    std::map<std::string, Samples> hitches;
    for (auto _ : state) {
        for (const auto& way : ways) {
            TimedClient game(screen, Support::StandIn::Quiet);
            for (const Opening& opening : way)
                hitches[opening.name].add(longestFrame(game, opening));
        }
    }
    double worst = 0;
    for (const auto& [name, samples] : hitches)
        worst = std::max<double>(worst, state.counters[name] = samples.median());
    state.counters["worst"] = worst;
}
BENCHMARK(FirstOpening)->Args({405, 720})->Args({1080, 1920})->Iterations(3);

} // namespace
} // namespace Benchmarks
