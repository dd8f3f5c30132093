/*
 * Derives a word's text, length and score once, at construction; changing its cells later updates
 * none of them.
 */
#include "Models/WordModel.h"

#include "Data/Definitions/Constants.h"
#include "Models/Amount.h"

namespace Models {

// The length reads cellModelSet, so that member must stay declared before it.
WordModel::WordModel(std::vector<CellModel> cells, std::optional<std::string> owner, int coefficient,
                     std::optional<int> givenScore)
    : cellModelSet(std::move(cells)), ownerId(std::move(owner)), length(static_cast<int>(cellModelSet.size())) {
    std::int64_t letterScores = 0;
    for (const CellModel& cell : cellModelSet) {
        wordText += cell.letter;
        letterScores += cell.score;
    }
    // With a factor of 5, letters worth 10 and a coefficient of 2 score 100.
    const int lengthFactor = length >= Constants::Word_Minimum_Length_With_Multiplier ? length : 1;
    score = toAmount(givenScore ? *givenScore : letterScores * lengthFactor * coefficient);
}

} // namespace Models
