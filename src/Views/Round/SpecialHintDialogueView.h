#pragma once

#include "Views/ParentView.h"

namespace Views {

/// The bubble in which the owl offers a word for gold. A touch accepts the offer; left alone, it goes by itself.
class SpecialHintDialogueView : public ParentView {
public:
    struct Params {
        std::function<void()> callbackFunction;
        int cost = 0;
        int wordLength = 0;
    };

    SpecialHintDialogueView(const Context& context, const Params& params);

private:
    bool isPressed_ = false; ///< By a finger that came down on it.
};

} // namespace Views
