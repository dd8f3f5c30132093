#pragma once

#include "Views/ParentView.h"

namespace Models {
struct PlayerModel;
}

namespace Views {

/// The top of the profile: the avatar beside the rank, the level and the mood, whose row opens the list of moods.
class ProfileCustomizableView : public ParentView {
public:
    ProfileCustomizableView(const Context& context, const Models::PlayerModel& player, Point at);

private:
    /// Rows are counted from 1.
    void placeRow(DisplayObject& row, int number) const;
};

} // namespace Views
