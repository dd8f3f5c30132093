/*
 * Turns a server record into a player of the round, with a colour within the theme's range, and
 * flattens the cells of the words already found into one list marked with the player's id.
 */
#include "Models/InGamePlayerModel.h"

#include "Models/Amount.h"

namespace Models {
namespace {

/// Colours beyond the theme's go round again, and a player without one takes that of the seat.
int toColorCode(std::optional<int> color, int position) {
    // Colour 7 gives (7 - 1) % 5 + 1 = 2. The max matters for position 0, which would otherwise
    // give colour 0.
    const int wanted = color && *color > 0 ? *color : std::max(position, 1);
    return (wanted - 1) % InGamePlayerModel::colorCount + 1;
}

} // namespace

InGamePlayerModel::InGamePlayerModel(const Wire::PlayerModel& record, std::string_view mainPlayerId, int position)
    : id(record.id.value_or("")), name(record.name.value_or("")), colorCode(toColorCode(record.color, position)),
      isMe(record.id == mainPlayerId), score(toAmount(record.score)), rank(toAmount(record.rank)), index(position),
      addedGold(toAmount(record.added_gold)) {
    // Without words the list stays absent; words without usable letters leave it present but
    // empty.
    if (!record.words)
        return;
    selectedLetters.emplace();
    for (const Wire::WordModel& word : *record.words) {
        if (!word.letters)
            continue;
        for (const Wire::LetterModel& letter : *word.letters) {
            if (letter.id)
                selectedLetters->push_back({.id = *letter.id, .ownerId = id});
        }
    }
}

} // namespace Models
