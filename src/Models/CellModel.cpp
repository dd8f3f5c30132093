/*
 * Builds a board cell from what the server says of it, and takes its letter and score from the
 * alphabet so that these always match letterId.
 */
#include "Models/CellModel.h"

#include "Data/AlphabetData.h"
#include "Engine/Core/Require.h"

namespace Models {

CellModel::CellModel(const CellData& data, std::optional<std::string> owner)
    : id(data.id), indexes(data.indexes), ownerId(std::move(owner)) {
    // The checks can read id and indexes because the initialiser list has filled them; letterId is
    // still 0 until the last call.
    Engine::require(id > 0, "Id of cell in the table needs to be provided in new of cell model");
    Engine::require(Data::AlphabetData::isLetterId(data.letterId),
                    "Id of letter needs to be provided in the new of cell model");
    Engine::require(indexes.i > 0 && indexes.j > 0, "Indexes of letter needs to be provided in the new of cell model");
    setPropertiesWithId(data.letterId);
}

void CellModel::setPropertiesWithId(int newLetterId) {
    const auto& entry = Data::AlphabetData::withId(newLetterId);
    letterId = newLetterId;
    letter = entry.letter;
    score = entry.score;
}

} // namespace Models
