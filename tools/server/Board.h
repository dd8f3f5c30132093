#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Libs {
class Trie;
}

namespace Server {

/// Cell ids, which run row by row from 1.
using Path = std::vector<int>;

struct Word {
    Path cells;
    std::string text;
    int score = 0;
};

/// A round's grid of letters, and the words that can be traced on it.
class Board {
public:
    static constexpr int Rows = 14;
    static constexpr int Columns = 10;
    static constexpr int Cells = Rows * Columns;

    /// Draws the letters about as often as Persian uses them.
    Board(const Libs::Trie& dictionary, std::mt19937_64& random);

    static int rowOf(int cell) { return (cell - 1) / Columns + 1; }
    static int columnOf(int cell) { return (cell - 1) % Columns + 1; }

    /// In king's moves: neighbours are 1 apart.
    static int distance(int one, int other);

    const std::vector<int>& letterIds() const { return letterIds_; }

    /// The word along these cells; none unless they are a chain of distinct neighbours that spells one.
    std::optional<Word> wordAt(const Path& cells) const;

    struct Search {
        std::size_t maximumLength;
        std::function<bool(int cell)> mayUse;
        std::function<bool(const Path&)> accepts;
    };

    /// The first word that starts at the cell and suits the search.
    std::optional<Word> findFrom(int cell, const Search& search) const;

private:
    std::string textOf(const Path& cells) const;
    bool extend(Path& path, int cell, const Search& search) const;

    const Libs::Trie& dictionary_;
    std::vector<int> letterIds_;
};

} // namespace Server
