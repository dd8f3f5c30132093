#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {

/// The mentor's speech bubble, as high as its text needs. It is invisible until it is shown.
class DialogComponent : public Views::ParentView {
public:
    struct Params {
        std::string text;
        Align textAlignment = Align::Center;
        Point at;
    };

    DialogComponent(const Views::Context& context, const Params& params);

    void showDialog();
    void hideDialog();
};

} // namespace Components::UIComponents
