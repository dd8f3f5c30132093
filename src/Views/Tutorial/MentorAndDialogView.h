#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {
class DialogComponent;
}

namespace Views {

/// The owl and its speech bubble over a dimmed screen, centred on the content area. It slides in, takes every touch,
/// leaves at the first, and removes itself.
class MentorAndDialogView : public ParentView {
public:
    struct Params {
        std::string text;
        std::function<void()> callBackFunction; ///< Runs once it is gone.
    };

    MentorAndDialogView(const Context& context, const Params& params);

private:
    void showWithAnimation();
    void floatMentor(int direction);
    void hideWithAnimation();

    std::function<void()> callBackFunction_;
    Group& figure_;
    Group& mentor_;
    Components::UIComponents::DialogComponent& bubble_;
    Size frame_;
    Point perch_; ///< Where the mentor stands in the frame, and what he floats around.
    Engine::Handle bubbleDelay_;
    bool isActive_ = true;
};

} // namespace Views
