#pragma once

#include "Views/ParentView.h"

namespace Views {

/// The profile's back and share keys.
class ProfileFooterView : public ParentView {
public:
    struct Params {
        Size size;
        Point at;
        std::function<void()> onShare;
    };

    ProfileFooterView(const Context& context, const Params& params);
};

} // namespace Views
