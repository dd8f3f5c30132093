#pragma once

#include "Views/ParentView.h"

#include <span>

namespace Views {

/// A layer of pulsing squares that mark the cells of one word, in the board's coordinates. Touches pass through it.
class CellMarks : public ParentView {
public:
    explicit CellMarks(const Context& context) : ParentView(context) {}

    /// A free hint: a wave that runs along the word, over and over.
    void ripple(std::span<const Point> cells, Color color);
    /// A selection that is a word: all cells glow together.
    void glow(std::span<const Point> cells, Color color);
    void clear() { removeChildren(); }
    [[nodiscard]] bool isEmpty() const { return children().empty(); }

private:
    Rect& addMark(Point cell, Color color, std::string markId);
};

} // namespace Views
