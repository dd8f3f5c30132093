/*
 * Reads a spelling dictionary line by line and keeps the words that can be laid with the game's
 * letters. Each entry loses its flags, is respelt piece by piece from a table, and is dropped
 * whole if a piece is unknown or too few letters remain.
 */
#include "dictionary/WordList.h"

#include "Data/AlphabetData.h"
#include "Data/Definitions/Constants.h"

#include <algorithm>
#include <istream>
#include <optional>

namespace Dictionary {

namespace {

struct Spelling {
    std::string_view written;
    std::string_view onTheBoard;
};

std::vector<Spelling> knownSpellings() {
    // Alef with madda, the Arabic kaf and yeh, and the zero-width non-joiner have no tiles of their own.
    std::vector<Spelling> spellings{{"\u0622", "\u0627"}, {"\u0643", "\u06A9"}, {"\u064A", "\u06CC"}, {"\u200C", ""}};
    for (const auto& entry : Data::AlphabetData::letters)
        spellings.push_back({entry.letter, entry.letter});
    return spellings;
}

std::optional<std::string> playableForm(std::string_view text, const std::vector<Spelling>& spellings) {
    std::string word;
    int length = 0;
    // Each round removes one written form from the front, so no form in the table may be empty or
    // the loop would not end. The count at the head of the list is dropped here, as digits match
    // no form.
    while (!text.empty()) {
        const auto next = std::ranges::find_if(spellings, [&](auto& known) { return text.starts_with(known.written); });
        if (next == spellings.end())
            return std::nullopt;
        word += next->onTheBoard;
        // Counts tiles, not bytes: a letter takes several bytes, and a dropped joiner takes no
        // tile.
        length += next->onTheBoard.empty() ? 0 : 1;
        text.remove_prefix(next->written.size());
    }
    return length >= Constants::Minimum_Acceptable_Word_Length ? std::optional(word) : std::nullopt;
}

} // namespace

std::vector<std::string> readWordList(std::istream& entries) {
    const std::vector<Spelling> spellings = knownSpellings();
    std::vector<std::string> words;
    // Cuts at the flags or at a carriage return, and keeps the whole line if it has neither.
    for (std::string line; std::getline(entries, line);)
        if (auto word = playableForm(std::string_view(line).substr(0, line.find_first_of("/\r")), spellings))
            words.push_back(std::move(*word));
    std::ranges::sort(words);
    // unique removes only neighbours, hence the sort. Entries that differ in the file can become
    // equal through respelling.
    words.erase(std::ranges::unique(words).begin(), words.end());
    return words;
}

} // namespace Dictionary
