#pragma once

#include "Models/ProfileAchievementModel.h"
#include "Views/ParentView.h"

namespace Views {

/// The player's four statistics, two by two.
class ProfileAchievementsView : public ParentView {
public:
    ProfileAchievementsView(const Context& context, const std::vector<Models::ProfileAchievementModel>& achievements,
                            Point at);
};

} // namespace Views
