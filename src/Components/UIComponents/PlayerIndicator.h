#pragma once

#include "Data/Definitions/Constants.h"
#include "Views/ParentView.h"

namespace Components::UIComponents {

/// One place of the waiting room: a name in a frame, above a numbered square. Places are counted from 1.
class PlayerIndicator : public Views::ParentView {
public:
    struct Params {
        int index = 1;
        std::string name{Constants::Default_Player_Indicator_Name};
        bool isEnabled = false;
        Point at;
    };

    PlayerIndicator(const Views::Context& context, const Params& params);

    /// A player has taken the place.
    void setValue(int index, const std::string& name);
    void clear(int index);

private:
    void showPlace(int index, const std::string& name, bool isTaken);
    void useColorsOf(std::optional<int> index);

    Image& frame_;
    Text& name_;
    Rect& square_;
    Text& number_;
};

} // namespace Components::UIComponents
