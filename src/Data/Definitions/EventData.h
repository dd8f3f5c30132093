#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// The application-wide events: raise one with Runtime::dispatch, hear it with Scope::listen. They are delivered at
/// once, so a payload may refer to what its sender holds. Each says who raises it and who hears it. Those of the round
/// are in RoundEventData.h, and those of the connection in NetworkEventTypesData.h.
namespace Data::Definitions::EventData {

/// The app is back from the background. Raised by AppManager; heard by Round::ResumeCheck.
struct App_Resumed {
    static constexpr std::string_view name = "appResumed";
    std::chrono::seconds suspensionTime;
    std::chrono::seconds suspensionStartTime; ///< On the device's clock.
};

/// The player is about to be made anew, on a connection that has no round's channel. Raised by the loading scene;
/// heard by GameController, which closes the round.
struct Login_Started {
    static constexpr std::string_view name = "loginStarted";
};

/// Raised by PlayerLoader as the login goes on; heard by the loading scene's bar.
struct Show_Loading_Scene_Progress_Value {
    static constexpr std::string_view name = "showLoadingSceneProgressValue";
    double value; ///< From 0 to 1.
};

/// The player's gold has changed, other than by a round's result. Raised by Round::State (boosters, jumps, special
/// hints), AchievementManager and InvitationManager; heard by the gold labels of the game scene and the main menu.
struct Update_Gold {
    static constexpr std::string_view name = "updateGold";
    int value;
};

/// Raised by ProfileManager once the server has the new mood; heard by the profile's mood row.
struct Mood_Updated {
    static constexpr std::string_view name = "moodUpdated";
    std::string mood; ///< Its label.
};

/// Raised by AchievementManager; heard by the main menu's tasks badge.
struct Update_unclaimed_Tasks_Badge {
    static constexpr std::string_view name = "updateUnclaimedTasksBadge";
    int value;
};

/// Raised by a FriendListRow that has been removed; heard by its FriendListScrollView, which closes the gap.
struct Update_Friend_Position_On_List {
    static constexpr std::string_view name = "updateFriendPositionOnList";
    int id; ///< The position, from 1, of the row that was removed.
};

/// Raised by FriendListScrollView when its last row goes; heard by FriendListView, which says the list is empty.
struct All_Friends_Removed_By_Player {
    static constexpr std::string_view name = "allFriendsRemovedByPlayer";
};

} // namespace Data::Definitions::EventData

namespace EventData = Data::Definitions::EventData;
