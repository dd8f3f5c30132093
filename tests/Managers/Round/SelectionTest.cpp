/*
 * Checks the rules for selecting and submitting cells on a bare Selection, with no server, client
 * or screen. One table asks what a finished selection is worth, to the confirm key and to a hint;
 * the other asks what a single tap does to it. Both build their selections from short strings
 * through selectionOf, afresh for each case, so no case depends on the one before.
 */
#include "Managers/Round/Selection.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using Managers::Round::Selection;
using Owner = Selection::Owner;
using Tap = Selection::Tap;
using Verdict = Selection::Verdict;

/// Cells along the first row, one letter each: 'p' the player's, 'n' nobody's, 'h' another player's hint cell.
/// A '|' clears the selection.
Selection selectionOf(std::string_view cells) {
    Selection selection;
    int column = 0;
    for (const char cell : cells) {
        if (cell == '|') {
            selection.clear();
            continue;
        }
        // A clear does not set the column back: in "pnn|nnn" the second group gets ids 4 to 6, so
        // nothing it is judged by can come from a reused id.
        ++column;
        // Any letter but 'p' and 'n' becomes another player's cell, and 'h' alone also marks it as
        // a hint cell.
        const Owner owner = cell == 'p' ? Owner::Player : cell == 'n' ? Owner::Nobody : Owner::Other;
        selection.add({.id = column, .indexes = {1, column}, .owner = owner, .isHint = cell == 'h'});
    }
    return selection;
}

// The key's light and the verdict are separate answers: "nnn" after a first word lights the key,
// yet confirming it offers a jump, and a hint with the same cells is wrong.
TEST(Selection, JudgesAWordByTheOwnersOfItsCellsWhenTheyWereTapped) {
    struct Case {
        std::string_view cells;
        bool hasSelectedWord;
        bool isWord;
        bool lightsConfirmKey;
        Verdict onConfirm;
        Verdict fromHint;
    };
    // Three cells are enough and two are not. For later words, "phh" has a link but no free cell
    // and is wrong, while "hnh" has a free cell but no link and so leads to the jump.
    const Case cases[] = {
        // The first word of a round may lie anywhere.
        {"nnn", false, true, true, Verdict::Accept, Verdict::Accept},
        {"hhh", false, true, true, Verdict::Accept, Verdict::Accept},
        {"nnn", false, false, false, Verdict::Wrong, Verdict::Wrong},
        {"nn", false, true, false, Verdict::Wrong, Verdict::Wrong},
        // Later ones need a free cell, and one of the player's to be linked; a hint sells no jump.
        {"pnn", true, true, true, Verdict::Accept, Verdict::Accept},
        {"pnn", true, false, false, Verdict::Wrong, Verdict::Wrong},
        {"ppp", true, true, false, Verdict::Wrong, Verdict::Wrong},
        {"nnn", true, true, true, Verdict::OfferJump, Verdict::Wrong},
        {"hnh", true, true, true, Verdict::OfferJump, Verdict::Wrong},
        {"phh", true, true, false, Verdict::Wrong, Verdict::Wrong},
        {"", true, false, false, Verdict::Wrong, Verdict::Wrong},
        // What an earlier selection held is forgotten with it.
        {"pnn|nnn", true, true, true, Verdict::OfferJump, Verdict::Wrong},
        {"nnn|ppp", true, true, false, Verdict::Wrong, Verdict::Wrong},
    };
    for (const Case& c : cases) {
        const Selection selection = selectionOf(c.cells);
        // Several cases share the same cells, so a failure has to name the two flags as well.
        SCOPED_TRACE(testing::Message() << '"' << c.cells << "\" hasSelectedWord " << c.hasSelectedWord << " isWord "
                                        << c.isWord);
        EXPECT_EQ(selection.isCorrectWord(c.isWord, c.hasSelectedWord), c.lightsConfirmKey);
        EXPECT_EQ(selection.onSubmit(c.isWord, c.hasSelectedWord, false), c.onConfirm);
        EXPECT_EQ(selection.onSubmit(c.isWord, c.hasSelectedWord, true), c.fromHint);
    }
}

TEST(Selection, ATapExtendsTheSelectionOnlyWithAUsableNeighbour) {
    struct Case {
        std::string_view what;
        std::string_view cells;
        // Empty when the tap fell outside the board.
        std::optional<Selection::Cell> tapped;
        Tap expected;
    };
    // Cell n of the string lies at row 1, column n, with id n. After "nn" the last cell is {1, 2},
    // so {2, 3} touches it diagonally and can be selected. Cell {1, 1} is next to the last in "nn"
    // and is ignored, but two columns from it in "nnn", where the tap submits.
    const Case cases[] = {
        {"a free cell starts one", "", Selection::Cell{.id = 9, .indexes = {4, 4}}, Tap::Select},
        {"a cell off the board", "", std::nullopt, Tap::Submit},
        {"another player's cell", "n", Selection::Cell{.id = 12, .indexes = {2, 2}, .owner = Owner::Other},
         Tap::Submit},
        {"another player's hint cell", "n",
         Selection::Cell{.id = 12, .indexes = {2, 2}, .owner = Owner::Other, .isHint = true}, Tap::Select},
        {"the player's own cell", "nn", Selection::Cell{.id = 13, .indexes = {2, 3}, .owner = Owner::Player},
         Tap::Select},
        {"a free cell two rows away", "n", Selection::Cell{.id = 31, .indexes = {3, 1}}, Tap::Submit},
        {"the last cell again", "nn", Selection::Cell{.id = 2, .indexes = {1, 2}}, Tap::Ignore},
        {"an earlier cell next to the last", "nn", Selection::Cell{.id = 1, .indexes = {1, 1}}, Tap::Ignore},
        {"an earlier cell far from the last", "nnn", Selection::Cell{.id = 1, .indexes = {1, 1}}, Tap::Submit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selectionOf(c.cells).onTap(c.tapped), c.expected) << c.what;
}

} // namespace
} // namespace Tests
