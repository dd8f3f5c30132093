#pragma once

#include "Data/MoodsData.h"
#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Managers {
class ProfileManager;
}
namespace Models {
struct PlayerModel;
}
namespace Views {
class MoodItemView;
}

namespace Scenes::SceneClasses {

/// The list from which the player picks a mood. It has no way out but to confirm one.
class SetMoodOverlayClass : public ParentSceneClass {
public:
    using Route = SetMoodOverlay;

    SetMoodOverlayClass(const Views::Context& context, Managers::ProfileManager& profile,
                        const Models::PlayerModel& mainPlayer);

    void create() override;

private:
    void buildList();
    void drawRow(Group& row, std::size_t index, Size size);
    void select(std::size_t index);
    void confirm();

    Managers::ProfileManager& profile_;
    std::size_t selected_;                                            ///< A mood's position less one.
    std::array<Views::MoodItemView*, Data::MoodsData.size()> rows_{}; ///< Null until it has come into view.
};

} // namespace Scenes::SceneClasses
