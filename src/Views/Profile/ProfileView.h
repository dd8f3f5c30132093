#pragma once

#include "Views/ParentView.h"

namespace Models {
struct PlayerModel;
}

namespace Views {

/// All of the profile that stands below the header. Its position is the middle of its top edge.
class ProfileView : public ParentView {
public:
    struct Params {
        std::string id;
        Point at;
        const Models::PlayerModel& player;
        std::function<void()> onShare;
    };

    ProfileView(const Context& context, const Params& params);
};

} // namespace Views
