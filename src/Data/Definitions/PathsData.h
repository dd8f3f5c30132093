#pragma once

#include <string>

namespace Data::Definitions {

/// The asset folders of one theme, and those of the audio, which all themes share. Each ends in "/".
struct PathsData {
    explicit PathsData(int themeId);

    std::string Assets_Folder;
    std::string Theme_Folder;
    std::string Cell_Folder;
    std::string Game_Scene_Folder;
    std::string Buttons_Folder;
    std::string Booster_Folder;
    std::string Profile_Folder;
    std::string Mood_Folder;
    std::string MainMenuScene_Folder;
    std::string WaitingScene_Folder;
    std::string Overlay_Folder;
    std::string RankingScene_Folder;
    std::string FriendScene_Folder;
    std::string Commons_Folder;
    std::string ResultView_Folder;
    std::string Tutorial_Folder;
    std::string Loading_Folder;
    std::string Effects_Folder;
    std::string Particle_Folder;
    std::string LotteryScene_Folder;
    std::string SFX_Folder;
    std::string Music_Folder;
};

} // namespace Data::Definitions
