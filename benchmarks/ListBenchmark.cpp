// What the game's long lists cost, beside the same lists of 10 rows: opening the screen, a frame while the finger
// scrolls, and the display objects alive. Only the rows near what is seen exist, so the long list should cost about
// what a list of a few screens does.

#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Display/Stage.h"
#include "Protocol/Envelope.h"
#include "Support/Playing.h"
#include "TimedClient.h"

#include <benchmark/benchmark.h>

namespace Benchmarks {
namespace {

using Engine::Point;

constexpr Engine::PixelSize screen{405, 720};

/// Named "p1" onwards, by rank, with ids that are not the player's own.
std::vector<Thrift::PlayerModel> players(int count, bool areFriends) {
    std::vector<Thrift::PlayerModel> list(static_cast<std::size_t>(count));
    int rank = 0;
    for (auto& player : list) {
        player.__set_id(-++rank);
        player.__set_name("p" + std::to_string(rank));
        player.__set_rank(rank);
        player.__set_score(1'000'000 - rank);
        player.__set_level(1 + rank % 40);
        player.__set_status(1 + rank % 2);
        player.__set_is_friend(areFriends);
    }
    return list;
}

std::vector<Thrift::WordModel> words(int count) {
    std::vector<Thrift::WordModel> list(static_cast<std::size_t>(count));
    int number = 0;
    for (auto& word : list) {
        word.__set_data("واژه" + std::to_string(++number));
        word.__set_score(count - number);
    }
    return list;
}

/// One of the game's lists, reached from the main menu and left for it again.
struct List {
    std::string name;
    std::string_view reply;                                    ///< The message that brings the rows.
    std::function<void(Thrift::NetworkEvent&, int rows)> fill; ///< Puts so many rows into it.
    std::function<void(TimedClient&)> before;                  ///< Not timed.
    std::function<void(TimedClient&)> open;                    ///< The player's step that brings the list.
    std::string listId;
    std::function<void(Tests::Client&)> leave;
    Engine::Duration settling = 1s;
    std::function<void(Tests::Client&)> bringIntoView = [](Tests::Client&) {};
};

const std::vector<List>& lists() {
    const auto tap = [](const char* id) { return [id](TimedClient& game) { game.client.tap(id); }; };
    const auto click = [](const char* id) { return [id](Tests::Client& client) { client.click(id); }; };
    const auto none = [](TimedClient&) {};
    static const std::vector<List> all{
        {.name = "FriendsList",
         .reply = NetworkEventTypesData::Friendship_Get_List,
         .fill = [](Thrift::NetworkEvent& reply,
                    int rows) { reply.friendshipGetListData.__set_players(players(rows, true)); },
         .before = none,
         .open = tap("friendButton"),
         .listId = "current_friend",
         .leave = click("backButton")},
        {.name = "SuggestionsList",
         .reply = NetworkEventTypesData::Friendship_Suggestion,
         .fill = [](Thrift::NetworkEvent& reply,
                    int rows) { reply.friendshipSuggestionData.__set_players(players(rows, false)); },
         .before = [](TimedClient& game) { game.client.click("friendButton"); },
         .open = tap("tab3"),
         .listId = "player_suggestion",
         .leave = click("backButton")},
        {.name = "RankingList",
         .reply = NetworkEventTypesData::Ranking_Local,
         .fill =
             [](Thrift::NetworkEvent& reply, int rows) {
                 reply.rankingData = {};
                 reply.rankingData.__set_top_players(players(rows, false));
                 reply.rankingData.__set_near_players(players(rows, false));
             },
         .before = none,
         .open = tap("rankButton"),
         .listId = "nearPlayers",
         .leave = click("backButton")},
        {.name = "ResultWordsList",
         .reply = NetworkEventTypesData::Game_Result,
         .fill =
             [](Thrift::NetworkEvent& reply, int rows) {
                 reply.gameResultData.__set_player_selected_words(words(rows));
                 reply.gameResultData.__set_all_selected_words(words(rows));
             },
         // The server's turn is not the game's: the result waits for the game's next frame.
         .before =
             [](TimedClient& game) {
                 Tests::joinRound(game.client);
                 game.server.finishRound(game.client);
             },
         .open = [](TimedClient&) {},
         .listId = "allWords",
         .leave = click("confirmButton"),
         .settling = 2s,
         .bringIntoView =
             [](Tests::Client& client) {
                 // The words are the result's second page.
                 for (int page = 1; page <= 2; ++page) {
                     client.drag({200, 300}, {100, 300});
                     client.wait(1s);
                 }
             }},
    };
    return all;
}

/// Strokes of the finger, each slow enough to leave no momentum, that carry the list some 240 of the tables' rows
/// down: dozens of screens, as far as it goes.
void scrollFar(Tests::Client& client, const Engine::Box& list) {
    const Point from{list.center().x, list.bottom - 10};
    for (int stroke = 0; stroke < 40; ++stroke) {
        client.press(from);
        for (int step = 1; step <= 6; ++step) {
            client.moveTo(from - Point{0, 30.0 * step});
            client.wait(20ms);
        }
        client.wait(150ms);
        client.release(from - Point{0, 180});
    }
    client.wait(1s);
}

/// The processor time of each frame while the finger holds the list and moves it one table row back and forth.
void scrollToAndFro(TimedClient& game, const Engine::Box& list, Samples& frames) {
    constexpr int framesAWay = 30;
    constexpr double way = 30;
    const Point from = list.center();
    game.frame([&] { game.client.press(from); });
    for (int frame = 1; frame <= 8 * framesAWay; ++frame) {
        const int phase = frame % (2 * framesAWay);
        const double down = way * (phase <= framesAWay ? phase : 2 * framesAWay - phase) / framesAWay;
        frames.add(game.frame([&] { game.client.moveTo(from + Point{0, down}); }));
    }
    game.frame([&] { game.client.release(from); });
    game.client.wait(1s);
}

/// Each visit starts in the main menu. The first fills the caches, and the second is measured.
void OneList(benchmark::State& state, const List& list) {
    const int rows = static_cast<int>(state.range(0));
    Samples opening;
    Samples reading;
    Samples scrolling;
    Samples objects;
    for (auto _ : state) {
        TimedClient game(screen, Support::StandIn::Quiet);
        for (int visit = 0; visit < 2; ++visit) {
            std::string sent;
            game.server.editNext(list.reply, [&](Thrift::NetworkEvent& reply) {
                list.fill(reply, rows);
                sent = Protocol::writeEnvelope(reply);
            });
            list.before(game);
            double longest = game.frame([&] { list.open(game); });
            for (auto left = list.settling; left > 0s; left -= Engine::Device::frameTime)
                longest = std::max(longest, game.frame());
            list.bringIntoView(game.client);
            if (visit == 1) {
                opening.add(longest);
                reading.add(processorTimeOf([&] { benchmark::DoNotOptimize(Protocol::readEnvelope(sent)); }));
                const Engine::Box bounds = game.client.get(list.listId).contentBounds();
                scrollFar(game.client, bounds);
                objects.add(static_cast<double>(game.client.runtime().stage().objectCount()));
                scrollToAndFro(game, bounds, scrolling);
            }
            list.leave(game.client);
        }
    }
    state.counters = {{"open", opening.median()},
                      {"reading", reading.median()},
                      {"scroll", scrolling.median()},
                      {"objects", objects.median()}};
}

// Registered before the run starts, as Google Benchmark's own macros do; a list that cannot be made ends it at once.
[[maybe_unused]] const bool registered = [] { // NOLINT(bugprone-throwing-static-initialization)
    for (const List& list : lists())
        benchmark::RegisterBenchmark(list.name.c_str(), OneList, list)->Arg(10)->Arg(10'000)->Iterations(3);
    return true;
}();

} // namespace
} // namespace Benchmarks
