#include "Engine/Headless/Fakes.h"
#include "Managers/DictionaryManager.h"
#include "dictionary/WordList.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <marisa.h>
#include <random>
#include <sstream>
#include <unordered_set>

namespace {

std::vector<std::string> allWords() {
    std::ifstream entries(TILUKA_WORD_LIST);
    return Dictionary::readWordList(entries);
}

/// Listed words in random order: each walks its whole path, with little help from the cache. Every look-up below
/// takes them in this same order.
std::vector<std::string> shuffledWords() {
    std::vector<std::string> words = allWords();
    std::ranges::shuffle(words, std::mt19937());
    return words;
}

/// A succinct trie of the same words, the baseline that the flat trie must beat, saved where its load can be timed.
struct SuccinctTrie {
    SuccinctTrie() {
        marisa::Keyset keys;
        for (const std::string& word : allWords())
            keys.push_back(word.data(), word.size());
        marisa::Trie built;
        built.build(keys);
        built.save(path.c_str());
    }
    ~SuccinctTrie() { std::filesystem::remove(path); }
    SuccinctTrie(const SuccinctTrie&) = delete;
    SuccinctTrie& operator=(const SuccinctTrie&) = delete;

    const std::string path = (std::filesystem::temp_directory_path() / "tiluka-succinct-trie.bin").string();
};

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

/// The succinct trie read from its file, as the flat trie is.
void DictionaryLoadAsSuccinctTrie(benchmark::State& state) {
    const SuccinctTrie saved;
    for (auto _ : state) {
        marisa::Trie trie;
        trie.load(saved.path.c_str());
        benchmark::DoNotOptimize(trie);
    }
    state.counters["size"] = static_cast<double>(std::filesystem::file_size(saved.path)) / 1e6;
}
BENCHMARK(DictionaryLoadAsSuccinctTrie)->Unit(benchmark::kMillisecond);

void DictionaryLookUp(benchmark::State& state) {
    const Engine::FakeFiles files;
    Managers::DictionaryManager dictionary(files);
    dictionary.loadDictionary();
    const std::vector<std::string> words = shuffledWords();
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary.validate(words[next++ % words.size()]));
}
BENCHMARK(DictionaryLookUp);

void DictionaryLookUpInHashSet(benchmark::State& state) {
    const std::vector<std::string> words = shuffledWords();
    const std::unordered_set<std::string> set(words.begin(), words.end());
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(set.contains(words[next++ % words.size()]));
}
BENCHMARK(DictionaryLookUpInHashSet);

void DictionaryLookUpInSuccinctTrie(benchmark::State& state) {
    const SuccinctTrie saved;
    marisa::Trie trie;
    trie.load(saved.path.c_str());
    const std::vector<std::string> words = shuffledWords();
    marisa::Agent agent;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& word = words[next++ % words.size()];
        agent.set_query(word.data(), word.size());
        benchmark::DoNotOptimize(trie.lookup(agent));
    }
}
BENCHMARK(DictionaryLookUpInSuccinctTrie);

} // namespace
