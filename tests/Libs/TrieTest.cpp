/*
 * Follows the dictionary from word list to lookup: readWordList normalises the entries,
 * TrieBuilder packs words into bytes, and Trie::createTrie checks those bytes before isWord and
 * hasPrefix answer from them. The small tests build their bytes with flatten and then cut or alter
 * them. The last one compares the game's own dictionary asset with the plain list, word by word.
 */
#include "Libs/Trie.h"

#include "Engine/Headless/Fakes.h"
#include "Libs/TrieFormat.h"
#include "dictionary/TrieBuilder.h"
#include "dictionary/WordList.h"

#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <tuple>

using Libs::Trie;
using namespace testing;

namespace {

std::string flatten(std::initializer_list<std::string_view> words) {
    Dictionary::TrieBuilder builder;
    for (const std::string_view word : words)
        builder.addWord(word);
    return builder.flatten();
}

TEST(Trie, HoldsExactlyItsWords) {
    // The empty word goes in as well, yet isWord("") has to stay false, while as a prefix it fits.
    const Trie trie = Trie::createTrie(flatten({"سیر", "سیراب", "کتابخانه", ""}));
    for (const char* word : {"سیر", "سیراب", "کتابخانه"})
        EXPECT_TRUE(trie.isWord(word) && trie.hasPrefix(word)) << word;
    for (const char* start : {"", "س", "سی", "سیرا", "کتاب", "کتابخان"})
        EXPECT_TRUE(!trie.isWord(start) && trie.hasPrefix(start)) << start;
    for (const char* other : {"سا", "سود", "سیرک", "سیرابی", "یر", "abc", "س\x80"})
        EXPECT_FALSE(trie.isWord(other) || trie.hasPrefix(other)) << other;
    // A lone lead byte or a stray continuation byte is no letter, so the text must not pass for
    // the word in front of it.
    for (const char* broken : {"\xD8", "سیر\xD8", "سیر\x80"})
        EXPECT_FALSE(trie.isWord(broken));
    EXPECT_FALSE(Trie().isWord("سیر"));
}

TEST(Trie, RefusesEveryCutAndEveryChangedByte) {
    const std::string sound = flatten({"سیر", "سود", "سیراب"});
    const auto isRefused = ThrowsMessage<std::runtime_error>(StartsWith("The dictionary is damaged"));
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string changed = sound;
        changed[at] ^= 1;
        EXPECT_THAT([&] { Trie::createTrie(changed); }, isRefused) << at;
        // The lengths run from 0 to one byte short of the whole, so an empty file is refused too.
        EXPECT_THAT([&] { Trie::createTrie(sound.substr(0, at)); }, isRefused) << at;
    }
}

TEST(Trie, NeverReadsOutsideAFileWhoseChecksumWasMadeToFit) {
    using Libs::TrieFormat::Header;
    const std::string sound = flatten({"سیر", "سود", "سیراب"});
    int refusals = 0;
    for (std::size_t at = sizeof(Header); at < sound.size(); ++at) {
        std::string forged = sound;
        forged[at] = '\xFF';
        // The checksum covers what follows the header. Renewing it carries the altered byte past
        // that check and into the code that reads the nodes.
        const auto checksum = Libs::TrieFormat::checksumOf(forged.substr(sizeof(Header)));
        std::memcpy(&forged[offsetof(Header, checksum)], &checksum, sizeof checksum);
        try {
            // An answer and a runtime_error are both fine here; a different exception or a crash
            // is not.
            std::ignore = Trie::createTrie(forged).isWord("سیراب");
        } catch (const std::runtime_error&) {
            ++refusals;
        }
    }
    EXPECT_GT(refusals, 0);
}

TEST(WordList, KeepsWhatCanBeSpeltOnTheBoard) {
    // The leading 7 counts the entries and is no word. آبی and ابی become one, Arabic kaf and yeh
    // turn Persian, and the non-joiner inside a word and the carriage return vanish.
    std::istringstream entries("7\nآبی/pasa\nابی\n\u0643تاب\u064A/sg\nمی\u200Cرود\r\nبه\u200C\nمسئله\nدو تا\n");
    EXPECT_THAT(Dictionary::readWordList(entries), UnorderedElementsAre("ابی", "کتابی", "میرود"));
}

TEST(BuiltDictionary, AgreesWithThePlainListOnEveryWordAndOnNearMisses) {
    std::ifstream entries(TILUKA_WORD_LIST);
    const std::vector<std::string> words = Dictionary::readWordList(entries);
    ASSERT_GT(words.size(), 90'000U);
    const std::string bytes = Engine::FakeFiles().readAsset(Libs::dictionaryAsset).value();
    EXPECT_LT(bytes.size(), 8'000'000U);
    const Trie trie = Trie::createTrie(bytes);

    for (const std::string& word : words)
        ASSERT_TRUE(trie.isWord(word)) << word;

    // The letters on the board take two bytes each in UTF-8, so stepping by 2 never splits one.
    constexpr std::size_t letter = 2;
    for (std::size_t index = 0; index < words.size(); index += 11) {
        const std::string& word = words[index];
        const std::string first = word.substr(0, letter);
        // Picks the start of a letter: index 11 in a word of 6 bytes gives 11 % 3 * 2 = 4, the
        // third letter.
        const std::size_t somewhere = index % (word.size() / letter) * letter;
        for (const std::string& near : {word.substr(0, word.size() - letter), word.substr(letter), word + first,
                                        std::string(word).replace(somewhere, letter, first)}) {
            // Needs the list in byte order. The first word not below the near miss is the miss
            // itself, or one that starts with it, if the list has such a word.
            const auto next = std::ranges::lower_bound(words, near);
            ASSERT_EQ(trie.isWord(near), next != words.end() && *next == near) << near;
            ASSERT_EQ(trie.hasPrefix(near), next != words.end() && next->starts_with(near)) << near;
        }
    }
}

} // namespace
