#pragma once

#include "Views/ParentView.h"

#include <array>

namespace Views {

/// A strip with a mark for each of the three words that the tutorial asks for, centred on its position.
class TutorialWordCounterIndicator : public ParentView {
public:
    static constexpr int wordCount = 3;

    explicit TutorialWordCounterIndicator(const Context& context, Point position = {});

    /// Lights this mark, counted from 1. Any other number does nothing.
    void setIndicator(int number);

private:
    Group& buildMark(int number, Size strip);

    std::array<Group*, wordCount> lights_{};
};

} // namespace Views
