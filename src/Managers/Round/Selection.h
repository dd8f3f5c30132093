#pragma once

#include "Models/CellModel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Managers::Round {

/// The player's selection on the board, and the rules that judge it: which tap extends it, when it lights the
/// confirm key, and what becomes of it when it is submitted. It draws nothing and plays nothing.
class Selection {
public:
    /// Whose a cell is, seen from the player.
    enum class Owner { Nobody, Player, Other };

    struct Cell {
        /// The cell as it stands now.
        static Cell of(const Models::CellModel& cell, const std::string& playerId);

        int id = 0;
        Models::CellIndexes indexes;
        Owner owner = Owner::Nobody;
        bool isHint = false;
    };

    enum class Tap { Ignore, Select, Submit };
    enum class Verdict { Accept, OfferJump, Wrong };

    /// What a tap does; a cell that is not on the board is blocked.
    [[nodiscard]] Tap onTap(const std::optional<Cell>& cell) const;
    /// The cell's owner at this moment sets the flags, which keep what they learnt until the selection is cleared:
    /// a hint may give the player a cell while it is selected.
    void add(const Cell& cell);
    void clear();

    /// Whether the selection lights the confirm key: `Met_Correct_Word` rather than `Correct_Word_Rejected`.
    /// `isWord` is the dictionary's answer; `hasSelectedWord`, whether the player has a word in the round.
    [[nodiscard]] bool isCorrectWord(bool isWord, bool hasSelectedWord) const;
    /// What a submit does with the selection. A hint may not sell a jump: the player did not ask to submit.
    [[nodiscard]] Verdict onSubmit(bool isWord, bool hasSelectedWord, bool fromHint) const;

    [[nodiscard]] const std::vector<Cell>& cells() const { return cells_; }
    [[nodiscard]] std::size_t size() const { return cells_.size(); }
    [[nodiscard]] bool empty() const { return cells_.empty(); }
    [[nodiscard]] bool contains(int cellId) const;
    /// It holds a cell that was the player's when it was tapped.
    [[nodiscard]] bool hasSelectedLetter() const { return hasSelectedLetter_; }
    /// It holds a cell that was nobody's when it was tapped.
    [[nodiscard]] bool hasNormalLetter() const { return hasNormalLetter_; }

private:
    /// How the selection stands to the player's earlier words in the round.
    enum class Link { FirstWord, Linked, Unlinked, NothingNew };

    [[nodiscard]] Link link(bool hasSelectedWord) const;
    [[nodiscard]] bool isLongEnough() const;

    std::vector<Cell> cells_; ///< In tap order.
    bool hasSelectedLetter_ = false;
    bool hasNormalLetter_ = false;
};

} // namespace Managers::Round
