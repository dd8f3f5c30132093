#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {

/// A row of the profile: a frame with an icon on the right and a value beside it.
class ProfileHorizontalItemComponent : public Views::ParentView {
public:
    struct Params {
        std::string id;
        std::string icon; ///< A file of the profile's folder.
        std::string value;
        Point at;
        bool isEditable = false;
        std::optional<Color> labelColor;
        std::function<void()> onTouchCallback; ///< Whenever a touch ends on an editable row.
    };

    ProfileHorizontalItemComponent(const Views::Context& context, const Params& params);

    void setValue(std::string value);
    [[nodiscard]] const Text& label() const { return label_; }

private:
    Text& label_;
    double labelRight_ = 0;
};

} // namespace Components::UIComponents
