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

/// A word on a board: its cells, its text and what it scores.
struct Word {
    Path cells;
    std::string text;
    int score = 0;
};

/// A round's grid of letters, and the words that can be traced on it.
class Board {
public:
    /// Draws the letters about as often as Persian uses them.
    Board(const Libs::Trie& dictionary, int rows, int columns, std::mt19937_64& random);

    [[nodiscard]] int rows() const { return cellCount() / columns_; }
    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int cellCount() const { return static_cast<int>(letterIds_.size()); }
    [[nodiscard]] int rowOf(int cell) const { return (cell - 1) / columns_ + 1; }
    [[nodiscard]] int columnOf(int cell) const { return (cell - 1) % columns_ + 1; }
    [[nodiscard]] int cellAt(int row, int column) const { return (row - 1) * columns_ + column; }

    /// In king's moves: neighbours are 1 apart.
    [[nodiscard]] int distance(int one, int other) const;

    [[nodiscard]] const std::vector<int>& letterIds() const { return letterIds_; }

    /// The word along these cells; none unless they are a chain of distinct neighbours that spells one.
    [[nodiscard]] std::optional<Word> wordAt(const Path& cells) const;

    struct Search {
        std::size_t maximumLength;
        std::function<bool(int cell)> mayUse;
        std::function<bool(const Path&)> accepts;
    };

    /// The first word that starts at the cell and suits the search.
    [[nodiscard]] std::optional<Word> findFrom(int cell, const Search& search) const;

private:
    [[nodiscard]] std::string textOf(const Path& cells) const;
    [[nodiscard]] bool extend(Path& path, int cell, const Search& search) const;

    const Libs::Trie& dictionary_;
    int columns_;
    std::vector<int> letterIds_;
};

} // namespace Server
