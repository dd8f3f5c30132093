#include "Engine/Headless/Fakes.h"
#include "Managers/DictionaryManager.h"
#include "dictionary/WordList.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <random>
#include <sstream>
#include <unordered_set>

namespace {

std::vector<std::string> allWords() {
    std::ifstream entries(TILUKA_WORD_LIST);
    return Dictionary::readWordList(entries);
}

/// From the file on disk, checksum included.
void DictionaryLoad(benchmark::State& state) {
    const Engine::FakeFiles files;
    for (auto _ : state)
        Managers::DictionaryManager(files).loadDictionary();
    state.counters["size"] = static_cast<double>(files.readAsset(Libs::dictionaryAsset).value().size()) / 1e6;
}
BENCHMARK(DictionaryLoad)->Unit(benchmark::kMillisecond);

/// What the flat trie is measured against: the same words, one a line and already in memory.
void DictionaryLoadAsHashSet(benchmark::State& state) {
    std::string list;
    for (const std::string& word : allWords())
        list += word + '\n';
    for (auto _ : state) {
        std::istringstream lines(list);
        std::unordered_set<std::string> words;
        for (std::string word; std::getline(lines, word);)
            words.insert(word);
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(DictionaryLoadAsHashSet)->Unit(benchmark::kMillisecond);

/// Listed words in random order: each walks its whole path, with little help from the cache.
void DictionaryLookUp(benchmark::State& state) {
    const Engine::FakeFiles files;
    Managers::DictionaryManager dictionary(files);
    dictionary.loadDictionary();
    std::vector<std::string> words = allWords();
    std::ranges::shuffle(words, std::mt19937());
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary.validate(words[next++ % words.size()]));
}
BENCHMARK(DictionaryLookUp);

} // namespace
