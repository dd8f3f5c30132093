#pragma once

#include "Views/ParentView.h"

namespace Views {

/// A row of the list of moods: an icon, a name and, on the chosen one, a tick.
class MoodItemView : public ParentView {
public:
    struct Params {
        Size size;
        Point at;
        std::string icon; ///< A file of the moods' folder.
        std::string label;
    };

    MoodItemView(const Context& context, const Params& params);

    void setSelected(bool isSelected) { check_.setVisible(isSelected); }

private:
    Image& check_;
};

} // namespace Views
