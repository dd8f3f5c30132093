#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {
class ProgressBarComponent;
}
namespace Libs {
class FlurryLibrary;
}
namespace Models {
struct PlayerModel;
}

namespace Views {

/// The strip with the player's level, rank and gold, and the ways to the rankings and to an account's restore. It
/// places itself at the top of the screen, for a parent in content coordinates.
class MainMenuSceneHeader : public ParentView {
public:
    struct Params {
        const Models::PlayerModel& mainPlayer;
        Libs::FlurryLibrary& analytics;
        std::optional<double> widthRatio; ///< Of the content width. Absent: the theme's.
    };

    MainMenuSceneHeader(const Context& context, const Params& params);

    /// Shows the player as they are now. The gold alone follows by itself.
    void updateValues();

private:
    void buildLevelAndRank(double leftEdge);
    void buildGold();
    void buildRestoreButton(double rightEdge);
    void updateGold();
    void openRankings();
    [[nodiscard]] double sealSide() const { return theme.mainMenuSceneHeightRatio - 4; }

    const Models::PlayerModel& mainPlayer_;
    Libs::FlurryLibrary& analytics_;
    Components::UIComponents::ProgressBarComponent* progressBar_ = nullptr;
    Text* playerLevelText_ = nullptr;
    Text* rankLabel_ = nullptr;
    Text* goldLabel_ = nullptr;
};

} // namespace Views
