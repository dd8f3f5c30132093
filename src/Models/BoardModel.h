#pragma once

#include "Models/CellModel.h"

#include <map>
#include <vector>

namespace Models {

/// The grid of one round. Its cells are numbered row by row from 1.
struct BoardModel : ParentModel {
    /// Every cell becomes a view, so a board must stay within what a phone can show.
    static constexpr int maximumCellCount = 10'000;

    /// Whether the size is positive and within the limit, and every cell has a letter of the alphabet.
    static bool isSound(int rows, int cols, const std::vector<int>& letterIds);

    /// Requires isSound.
    BoardModel(int rows, int cols, std::vector<int> letterIds);

    [[nodiscard]] int cellIdAt(CellIndexes indexes) const { return (indexes.i - 1) * numberOfCols + indexes.j; }

    std::vector<int> board; ///< The letter ids, as the server sent them.
    int numberOfRows;
    int numberOfCols;
    std::map<int, CellData> cellsData;
};

} // namespace Models
