/*
 * Builds two rows of five pictures and moves them up and down along a sine curve. One timer for
 * each row runs in the owner's scope, and both rows draw on the same `phase_`.
 */
#include "Views/Loading/LetterWave.h"

#include <cmath>

namespace Views {
namespace {

constexpr int rowCount = 2;
constexpr int lettersInRow = 5;
constexpr double letterSize = 50;
constexpr double amplitude = 10;
constexpr double phaseStep = 270; // In radians: a little short of 43 turns.
constexpr auto stepTime = 100ms;

} // namespace

LetterWave::LetterWave(const Context& context, Point position) : ParentView(context, position, "letterWave") {
    double rowY = 0;
    for (int row = 0; row < rowCount; ++row) {
        auto& group = add<Group>(Point{0, rowY});
        group.add<Rect>({.size = {lettersInRow * letterSize, letterSize}});
        for (int place = 0; place < lettersInRow; ++place) {
            // Numbers run on across the rows, so the second begins with 6. Places 0 to 4 lie at x
            // = 100, 50, 0, -50 and -100, from right to left.
            const int number = row * lettersInRow + place + 1;
            letters_.push_back(
                &group.add<Image>({.path = paths.Loading_Folder + std::to_string(number) + ".png",
                                   .size = Size::square(letterSize),
                                   .at = {(2 - place) * letterSize, amplitude * std::sin(10 * number)}}));
        }
        rowY += group.height();
    }
}

// The timers belong to the owner, so the guard covers the case that the letters go first.
void LetterWave::waveDuring(Engine::Scope& owner) {
    for (int row = 0; row < rowCount; ++row)
        owner.every(stepTime, scope.guard([this, row] { moveRow(row); }));
}

void LetterWave::moveRow(int row) {
    for (int index = row * lettersInRow; index < (row + 1) * lettersInRow; ++index)
        letters_[index]->animate({.time = stepTime, .y = amplitude * std::sin(index + 1 + phase_)});
    // If one row has moved with phase 10, the next to move uses 280.
    phase_ += phaseStep;
}

} // namespace Views
