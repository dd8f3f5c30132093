/*
 * Builds a theme's folder names by plain joining of strings; the disk is not touched, so a theme
 * number without a folder goes unnoticed here.
 */
#include "Data/Definitions/PathsData.h"

namespace Data::Definitions {

// Members are initialised in the order the header declares them, not the order written here, so a
// parent folder must be declared before those built from it. Theme 2 gives "Assets/Theme2/", then
// "Assets/Theme2/GameScene/" and "Assets/Theme2/GameScene/Buttons/".
PathsData::PathsData(int themeId)
    : Assets_Folder("Assets/"), Theme_Folder(Assets_Folder + "Theme" + std::to_string(themeId) + "/"),
      Cell_Folder(Theme_Folder + "Cell/"), Game_Scene_Folder(Theme_Folder + "GameScene/"),
      Buttons_Folder(Game_Scene_Folder + "Buttons/"), Booster_Folder(Game_Scene_Folder + "BoosterView/"),
      Profile_Folder(Theme_Folder + "Profile/"), Mood_Folder(Profile_Folder + "Mood/"),
      MainMenuScene_Folder(Theme_Folder + "MainMenuScene/"), WaitingScene_Folder(Theme_Folder + "WaitingScene/"),
      Overlay_Folder(Theme_Folder + "Overlay/"), RankingScene_Folder(Theme_Folder + "RankingScene/"),
      FriendScene_Folder(Theme_Folder + "FriendScene/"), Commons_Folder(Theme_Folder + "Commons/"),
      ResultView_Folder(Theme_Folder + "ResultView/"), Tutorial_Folder(Theme_Folder + "Tutorial/"),
      Loading_Folder(Theme_Folder + "Loading/"), Effects_Folder(Theme_Folder + "Effects/"),
      Particle_Folder(Theme_Folder + "Particle/"), LotteryScene_Folder(Theme_Folder + "LotteryScene/"),
      SFX_Folder(Assets_Folder + "Audio/SFX/"), Music_Folder(Assets_Folder + "Audio/Music/") {}

} // namespace Data::Definitions
