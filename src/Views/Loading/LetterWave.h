#pragma once

#include "Views/ParentView.h"

namespace Views {

/// Two rows of letter tiles that bob while the player waits. Its position is the centre of the upper row.
class LetterWave : public ParentView {
public:
    LetterWave(const Context& context, Point position);

    /// Keeps the letters moving for as long as the owner lasts.
    void waveDuring(Engine::Scope& owner);

private:
    void moveRow(int row);

    std::vector<Image*> letters_;
    double phase_ = 10;
};

} // namespace Views
