/*
 * Holds the tapped cells in order, together with two flags about whose they were when added. Taps
 * are judged against the last cell, submits against the flags, the length and the caller's
 * dictionary answer. The judging methods change nothing, so the caller must apply a Select with
 * add and end a selection with clear.
 */
#include "Managers/Round/Selection.h"

#include "Data/Definitions/Constants.h"

#include <algorithm>
#include <cstdlib>

namespace Managers::Round {
namespace {

// Diagonals count: (2,3) touches (3,4) but not (2,5). A cell is also its own neighbour, which lets
// a second tap on the last cell be ignored rather than submit.
bool areNeighbours(Models::CellIndexes one, Models::CellIndexes other) {
    return std::abs(one.i - other.i) <= 1 && std::abs(one.j - other.j) <= 1;
}

} // namespace

Selection::Cell Selection::Cell::of(const Models::CellModel& cell, const std::string& playerId) {
    const Owner owner = !cell.ownerId ? Owner::Nobody : cell.ownerId == playerId ? Owner::Player : Owner::Other;
    return {.id = cell.id, .indexes = cell.indexes, .owner = owner, .isHint = cell.isHint};
}

// Tapping

Selection::Tap Selection::onTap(const std::optional<Cell>& cell) const {
    // A hint makes even another player's cell usable.
    const bool isUsable = cell && (cell->isHint || cell->owner != Owner::Other);
    // Distance is checked before membership, so tapping a selected cell far from the last one
    // submits, while an adjacent one is ignored.
    if (!isUsable || (!cells_.empty() && !areNeighbours(cell->indexes, cells_.back().indexes)))
        return Tap::Submit;
    return contains(cell->id) ? Tap::Ignore : Tap::Select;
}

void Selection::add(const Cell& cell) {
    cells_.push_back(cell);
    // Another player's hint cell counts as neither.
    hasSelectedLetter_ = hasSelectedLetter_ || cell.owner == Owner::Player;
    hasNormalLetter_ = hasNormalLetter_ || cell.owner == Owner::Nobody;
}

void Selection::clear() {
    cells_.clear();
    hasSelectedLetter_ = false;
    hasNormalLetter_ = false;
}

bool Selection::contains(int cellId) const {
    return std::ranges::find(cells_, cellId, &Cell::id) != cells_.end();
}

// Judging

bool Selection::isCorrectWord(bool isWord, bool hasSelectedWord) const {
    // An unlinked word passes too, although onSubmit answers it with a jump offer or, from a hint,
    // with Wrong.
    return isWord && isLongEnough() && link(hasSelectedWord) != Link::NothingNew;
}

Selection::Verdict Selection::onSubmit(bool isWord, bool hasSelectedWord, bool fromHint) const {
    if (!isWord || !isLongEnough())
        return Verdict::Wrong;
    switch (link(hasSelectedWord)) {
    case Link::FirstWord:
    case Link::Linked:
        return Verdict::Accept;
    case Link::Unlinked:
        return fromHint ? Verdict::Wrong : Verdict::OfferJump;
    case Link::NothingNew:
        break;
    }
    return Verdict::Wrong;
}

/// The first word of a round may lie anywhere; every later one needs a new cell, and one of the player's to be linked.
Selection::Link Selection::link(bool hasSelectedWord) const {
    // Tested before the flags, so a first word is never turned down for lacking new cells.
    if (!hasSelectedWord)
        return Link::FirstWord;
    // A word made wholly of the player's own cells ends here, however valid it is. With one free
    // cell added it becomes Linked; free cells alone give Unlinked.
    if (!hasNormalLetter_)
        return Link::NothingNew;
    return hasSelectedLetter_ ? Link::Linked : Link::Unlinked;
}

bool Selection::isLongEnough() const {
    return cells_.size() >= static_cast<std::size_t>(Constants::Minimum_Acceptable_Word_Length);
}

} // namespace Managers::Round
