// What long lists cost: the display objects alive and the most memory the process has held. Each figure of peak memory
// is the whole process's, so run one of these benchmarks alone (--benchmark_filter) to read it.

#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Display/Stage.h"
#include "Support/World.h"
#include "server/World.h" // IWYU pragma: keep

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace Benchmarks {
namespace {

/// A stand-in server and one phone, logged in.
struct Phone {
    Phone() { client.logIn(); }

    Support::StandIn server;
    Tests::Client client{server};
};

constexpr int longList = 100'000;
constexpr int scrolledRows = 1'000;

/// In millions of bytes.
double peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

double objectCount(const Tests::Client& client) {
    return static_cast<double>(client.runtime().stage().objectCount());
}

/// Named "p1" onwards. Records as small as these let a list of 100,000 fit into one message.
std::vector<Thrift::PlayerModel> players(int count, bool areRanked) {
    std::vector<Thrift::PlayerModel> list(static_cast<std::size_t>(count));
    int rank = 0;
    for (auto& player : list) {
        player.__set_id(++rank);
        player.__set_name("p" + std::to_string(rank));
        if (areRanked) {
            player.__set_rank(rank);
            player.__set_score(1'000'000 - rank);
        } else {
            player.__set_status(1 + rank % 2);
            player.__set_is_friend(true);
        }
    }
    return list;
}

void LongFriendsList(benchmark::State& state) {
    for (auto _ : state) {
        Phone world;
        world.server.editNext("friendship_get_list", [](Thrift::NetworkEvent& reply) {
            reply.friendshipGetListData.__set_players(players(longList, false));
        });
        world.client.click("friendButton");
        world.client.waitForText("p1");
        state.counters["objects"] = objectCount(world.client);
    }
    state.counters["peak"] = peakMemory();
}

/// Drags the nearby ranking up, a few rows at a time, until this many rows have passed.
void ScrolledRanking(benchmark::State& state) {
    for (auto _ : state) {
        Phone world;
        world.server.editNext(NetworkEventTypesData::Ranking_Local, [](Thrift::NetworkEvent& reply) {
            reply.rankingData = {};
            reply.rankingData.__set_near_players(players(scrolledRows + 100, true));
        });
        world.client.click("rankButton");
        world.client.wait(1s);
        state.counters["objectsAtTop"] = objectCount(world.client);

        const Engine::Box table = world.client.get("nearPlayers").contentBounds();
        const Engine::Point from{table.center().x, table.bottom - 10};
        for (int row = 0; row < scrolledRows; row += 4) {
            world.client.press(from);
            world.client.wait(200ms);
            world.client.moveTo(from - Engine::Point{0, 60});
            world.client.wait(200ms);
            world.client.moveTo(from - Engine::Point{0, 120});
            world.client.wait(200ms);
            world.client.release(from - Engine::Point{0, 120});
        }
        world.client.wait(1s);
        state.counters["objectsScrolled"] = objectCount(world.client);
    }
    state.counters["peak"] = peakMemory();
}

BENCHMARK(LongFriendsList)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ScrolledRanking)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace Benchmarks
