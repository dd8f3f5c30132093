/*
 * Turns a word list into the game's binary dictionary and reports failure through the exit code: 2
 * for wrong arguments, 1 for an error while building.
 */
#include "dictionary/TrieBuilder.h"
#include "dictionary/WordList.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

void buildDictionary(const std::string& source, const std::string& target) {
    std::ifstream entries(source);
    const std::vector<std::string> words = Dictionary::readWordList(entries);
    // A source that cannot be opened also ends here, since it yields no lines, and the target is
    // then left untouched.
    if (words.empty())
        throw std::runtime_error("No words could be read from " + source + ".");

    Dictionary::TrieBuilder builder;
    for (const std::string& word : words)
        builder.addWord(word);
    // The flush forces the bytes out while the stream can still be tested.
    if (!(std::ofstream(target, std::ios::binary) << builder.flatten() << std::flush))
        throw std::runtime_error(target + " could not be written.");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: tiluka-dictionary-builder WORDS.dic OUTPUT.bin\n";
        return 2;
    }
    try {
        buildDictionary(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
