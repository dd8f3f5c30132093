#pragma once

#include "Models/CellModel.h"

#include <vector>

namespace Models {

/// A word on the board, the player's own or another's. It keeps copies of its cells.
struct WordModel : ParentModel {
    WordModel() = default;

    /// The score is the server's when one is given; else it follows from the letters and the coefficient.
    explicit WordModel(std::vector<CellModel> cells, std::optional<std::string> owner = {}, int coefficient = 1,
                       std::optional<int> givenScore = {});

    std::vector<CellModel> cellModelSet; ///< For an own word, in the order of selection.
    std::optional<std::string> ownerId;
    int length = 0;
    std::string wordText;
    int score = 0;
};

} // namespace Models
