/*
 * The number given picks the theme folder in the image paths, while the audio path has no theme in
 * it.
 */
#include "Data/Definitions/PathsData.h"

#include <gtest/gtest.h>

using Data::Definitions::PathsData;

TEST(PathsData, ImagesFollowTheThemeAndAudioDoesNot) {
    EXPECT_EQ(PathsData(1).Cell_Folder, "Assets/Theme1/Cell/");

    const PathsData other(2);
    EXPECT_EQ(other.Booster_Folder, "Assets/Theme2/GameScene/BoosterView/");
    EXPECT_EQ(other.Mood_Folder, "Assets/Theme2/Profile/Mood/");
    EXPECT_EQ(other.SFX_Folder, "Assets/Audio/SFX/");
}
