/*
 * Builds the whole profile screen anew on each visit, so that it starts from the player's current
 * values. Every piece is kept by the visit and none by the scene, and the share button of the
 * profile view leads back to share().
 */
#include "Scenes/SceneClasses/ProfileSceneClass.h"

#include "Libs/FlurryLibrary.h"
#include "Managers/SocialManager.h"
#include "Views/MainMenu/MainMenuSceneHeader.h"
#include "Views/Profile/ProfileView.h"

namespace Scenes::SceneClasses {

void ProfileSceneClass::show(Phase phase) {
    if (phase != Phase::Did)
        return;
    visit.keep(addBackground(paths.Profile_Folder + "background.png"));
    visit.keep(addTitle(paths.Profile_Folder + "title.png",
                        {theme.profileSceneTitleWidth, theme.profileSceneTitleHeight}, theme.profileSceneTitleYRatio));

    auto& header = visit.keep(add<Views::MainMenuSceneHeader>(
        ui, {.mainPlayer = mainPlayer_, .analytics = analytics_, .widthRatio = theme.profileSceneHeaderWidthRatio}));
    // The header must be in place before the profile view is made, since the view hangs from the
    // header's x and lower edge.
    header.setPosition(ui.centeredAt(theme.profileSceneHeaderYRatio));
    visit.keep(add<Views::ProfileView>(ui, {.id = "Player Profile View",
                                            .at = {header.x(), header.bottom()},
                                            .player = mainPlayer_,
                                            .onShare = [this] { share(); }}));
    analytics_.logEvent("Profile Scene Shown");
}

void ProfileSceneClass::share() {
    analytics_.logEvent("Profile Share Button Touched");
    social_.share(*this);
}

} // namespace Scenes::SceneClasses
