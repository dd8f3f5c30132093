/*
 * Draws a grid of letters and finds words on it in two ways: wordAt checks and scores a given
 * path, while findFrom searches depth first for one. Both ask the same dictionary, which is held
 * by reference and must outlive the board. Cell ids start at 1 and the vector at 0, hence the cell
 * - 1 in the lookups.
 */
#include "server/Board.h"

#include "Data/AlphabetData.h"
#include "Data/Definitions/Constants.h"
#include "Libs/Trie.h"

#include <algorithm>
#include <array>

namespace Server {

namespace {

/// Per thousand letters of Persian text, in the alphabet's order.
constexpr std::array letterFrequencies{140, 42, 10, 48, 2,  12, 5,  10, 18, 62, 2,  85, 22, 1,  35, 30,
                                       7,   3,  5,  2,  13, 4,  16, 11, 30, 16, 30, 58, 68, 60, 60, 88};

} // namespace

Board::Board(const Libs::Trie& dictionary, int rows, int columns, std::mt19937_64& random)
    : dictionary_(dictionary), columns_(columns), letterIds_(static_cast<std::size_t>(rows * columns)) {
    std::discrete_distribution<int> letter(letterFrequencies.begin(), letterFrequencies.end());
    std::ranges::generate(letterIds_, [&] { return letter(random) + 1; });
}

int Board::distance(int one, int other) const {
    return std::max(std::abs(rowOf(one) - rowOf(other)), std::abs(columnOf(one) - columnOf(other)));
}

std::optional<Word> Board::wordAt(const Path& cells) const {
    int sum = 0;
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        if (*cell < 1 || *cell > cellCount() || std::find(cells.begin(), cell, *cell) != cell ||
            (cell != cells.begin() && distance(cell[-1], *cell) != 1))
            return std::nullopt;
        sum += Data::AlphabetData::withId(letterIds_[*cell - 1]).score;
    }
    const int length = static_cast<int>(cells.size());
    // A sum of 6 over 3 letters scores 18 if 3 reaches the minimum length, and otherwise 6.
    Word word{cells, textOf(cells), length >= Constants::Word_Minimum_Length_With_Multiplier ? sum * length : sum};
    return dictionary_.isWord(word.text) ? std::optional(word) : std::nullopt;
}

std::optional<Word> Board::findFrom(int cell, const Search& search) const {
    Path path;
    return extend(path, cell, search) ? wordAt(path) : std::nullopt;
}

std::string Board::textOf(const Path& cells) const {
    std::string text;
    for (const int cell : cells)
        text += Data::AlphabetData::withId(letterIds_[cell - 1]).letter;
    return text;
}

// On success the path holds the word; on failure it is as it was before the call.
bool Board::extend(Path& path, int cell, const Search& search) const {
    if (!search.mayUse(cell) || std::ranges::count(path, cell) > 0)
        return false;
    path.push_back(cell);
    const std::string text = textOf(path);
    // A word that the search turns down may still grow into a longer one.
    if (search.accepts(path) && dictionary_.isWord(text))
        return true;
    // Neighbours' ids lie within columns_ + 1 of the cell, but so do others: with 5 columns, cell
    // 6 follows cell 5 yet starts the next row, 4 apart. The distance test drops those.
    if (path.size() < search.maximumLength && dictionary_.hasPrefix(text))
        for (int next = std::max(1, cell - columns_ - 1); next <= std::min(cellCount(), cell + columns_ + 1); ++next)
            if (distance(cell, next) == 1 && extend(path, next, search))
                return true;
    path.pop_back();
    return false;
}

} // namespace Server
