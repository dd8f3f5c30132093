/*
 * Checks the size and letters of a board and builds its numbered cells.
 */
#include "Models/BoardModel.h"

#include "Data/AlphabetData.h"
#include "Engine/Core/Require.h"

#include <algorithm>
#include <utility>

namespace Models {

bool BoardModel::isSound(int rows, int cols, const std::vector<int>& letterIds) {
    // Dividing the limit avoids an overflow in rows * cols: with 3 columns, up to 3333 rows pass.
    // Surplus letters are allowed, but they must be known ones too.
    return rows > 0 && cols > 0 && rows <= maximumCellCount / cols &&
           std::cmp_less_equal(rows * cols, letterIds.size()) &&
           std::ranges::all_of(letterIds, Data::AlphabetData::isLetterId);
}

BoardModel::BoardModel(int rows, int cols, std::vector<int> letterIds)
    : board(std::move(letterIds)), numberOfRows(rows), numberOfCols(cols) {
    Engine::require(isSound(rows, cols, board), "A board needs a positive size and a known letter for every cell.");
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= cols; ++j) {
            // With 4 columns, row 2 and column 3 give id 7, whose letter is board[6].
            const int id = cellIdAt({i, j});
            cellsData[id] = {.id = id, .indexes = {i, j}, .letterId = board[id - 1]};
        }
    }
}

} // namespace Models
