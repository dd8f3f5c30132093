/*
 * Lays pulsing squares over a word's cells and keeps them going until the layer is cleared. Both
 * public methods add one square per point and hand it to pulse, which calls itself again when its
 * last step ends.
 */
#include "Views/Round/CellMarks.h"

namespace Views {
namespace {

/// Swells and fades, rests unseen, comes back, and starts again. It ends with the mark.
void pulse(Engine::DisplayObject& mark, double scale, Engine::Duration rest, Engine::Duration delay = {}) {
    const auto again = [&mark, scale, rest] { pulse(mark, scale, rest); };
    mark.animateInTurn({{.time = 500ms, .delay = delay, .scale = scale, .alpha = 0},
                        {.time = 10ms, .delay = rest, .scale = 1, .alpha = 1, .onComplete = again}});
}

} // namespace

void CellMarks::ripple(std::span<const Point> cells, Color color) {
    Engine::Duration delay{};
    for (const Point cell : cells) {
        pulse(addMark(cell, color, "hintMark"), 1.5, 500ms, delay);
        // The delay counts in the first round only. The third cell starts 200 ms late, and as
        // every later round lasts the same 1010 ms, the wave keeps its shape.
        delay += 100ms;
    }
}

void CellMarks::glow(std::span<const Point> cells, Color color) {
    for (const Point cell : cells)
        pulse(addMark(cell, color, "wordMark"), 1.1, 0ms);
}

Engine::Rect& CellMarks::addMark(Point cell, Color color, std::string markId) {
    auto& mark = add<Rect>({.size = Size::square(theme.cellSize), .at = cell, .cornerRadius = 5, .fill = color});
    mark.id = std::move(markId);
    return mark;
}

} // namespace Views
