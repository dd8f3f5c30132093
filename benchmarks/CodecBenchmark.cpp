// Decoding the largest message of a round should cost at most 1.3 times the generated reader alone.

#include "Helpers/ThriftHelper.h"
#include "Protocol/Envelope.h"

#include <benchmark/benchmark.h>
#include <thrift/protocol/TJSONProtocol.h>
#include <thrift/transport/TBufferTransports.h>

namespace {

/// The result of a round of five players who found 300 words.
std::string resultText() {
    Thrift::LetterModel letter;
    letter.__set_id(123);
    letter.__set_letter_id(15);
    letter.__set_position_x(12);
    letter.__set_position_y(3);

    Thrift::WordModel word;
    word.__set_data("سلام");
    word.__set_score(20);
    word.__set_letters(std::vector(4, letter));

    Thrift::PlayerModel player;
    // This is 2^53 + 1, the first positive integer that a double cannot hold, so a reader that
    // went through floating point would alter it.
    player.__set_id(9007199254740993);
    player.__set_name("بازیکن");
    player.__set_score(1200);
    player.__set_words(std::vector(60, word));

    Thrift::GameModel game;
    game.__set_players(std::vector(5, player));

    Thrift::GameResultData result;
    result.__set_game(game);
    // The words are repeated across the message: 5 × 60 in the game, 60 here and 300 below make
    // 660, with 4 letters each, or 2,640 letters.
    result.__set_player_selected_words(player.words);
    result.__set_all_selected_words(std::vector(300, word));
    result.__set_player({});

    Thrift::NetworkEvent event;
    event.__set_type("game_result");
    event.__set_channel("G77");
    event.__set_gameResultData(result);
    return Protocol::writeEnvelope(event);
}

void ReadResultWithGeneratedCodeAlone(benchmark::State& state) {
    using namespace apache::thrift;
    std::string text = resultText();
    for (auto _ : state) {
        // The buffer only observes the text, which must outlive it, and reading uses it up, so
        // each iteration needs a new one. Building the buffer, reader and event is therefore part
        // of the measured time.
        protocol::TJSONProtocol reader(std::make_shared<transport::TMemoryBuffer>(
            reinterpret_cast<std::uint8_t*>(text.data()), static_cast<std::uint32_t>(text.size())));
        Thrift::NetworkEvent event;
        benchmark::DoNotOptimize(event.read(&reader));
    }
}
BENCHMARK(ReadResultWithGeneratedCodeAlone)->Unit(benchmark::kMillisecond);

void DecodeResult(benchmark::State& state) {
    const std::string text = resultText();
    for (auto _ : state) {
        // A reported fault marks the run as failed, so that the time of a broken decode does not
        // pass for a result.
        benchmark::DoNotOptimize(Helpers::ThriftHelper::getTableMessage(
            text, [&](const auto& fault) { state.SkipWithError(fault.report.c_str()); }));
    }
}
BENCHMARK(DecodeResult)->Unit(benchmark::kMillisecond);

} // namespace
