#pragma once

#include "Models/ParentModel.h"

#include <optional>
#include <string>

namespace Models {

/// A place on the board: row i from the top and column j from the left, both from 1.
struct CellIndexes {
    int i = 0;
    int j = 0;

    bool operator==(const CellIndexes&) const = default;
};

/// What the server's board says of one cell.
struct CellData {
    int id = 0;
    CellIndexes indexes;
    int letterId = 0;
};

/// One cell of the board: what selection, ownership and hints act on.
struct CellModel : ParentModel {
    explicit CellModel(const CellData& data, std::optional<std::string> owner = {});

    /// Takes the letter and its score from the alphabet.
    void setPropertiesWithId(int newLetterId);

    int id;
    int letterId = 0;
    CellIndexes indexes;
    std::string letter;
    int score = 0;
    std::optional<std::string> ownerId;
    bool isHint = false;
};

} // namespace Models
