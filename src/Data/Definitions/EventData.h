#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// The application-wide events: raise one with Runtime::dispatch, hear it with Scope::listen. They are delivered at
/// once, so a payload may refer to what its sender holds. Those of the round are in RoundEventData.h.
namespace Data::Definitions::EventData {

struct App_Resumed {
    static constexpr std::string_view name = "appResumed";
    std::chrono::seconds suspensionTime;
    std::chrono::seconds suspensionStartTime; ///< On the device's clock.
};

/// The player is about to be made anew, on a connection that has no round's channel.
struct Login_Started {
    static constexpr std::string_view name = "loginStarted";
};

struct Show_Loading_Scene_Progress_Value {
    static constexpr std::string_view name = "showLoadingSceneProgressValue";
    double value; ///< From 0 to 1.
};

struct Update_Gold {
    static constexpr std::string_view name = "updateGold";
    int value;
};

struct Mood_Updated {
    static constexpr std::string_view name = "moodUpdated";
    std::string mood; ///< Its label.
};

struct Update_unclaimed_Tasks_Badge {
    static constexpr std::string_view name = "updateUnclaimedTasksBadge";
    int value;
};

struct Update_Friend_Position_On_List {
    static constexpr std::string_view name = "updateFriendPositionOnList";
    int id; ///< The position, from 1, of the row that was removed.
};

struct All_Friends_Removed_By_Player {
    static constexpr std::string_view name = "allFriendsRemovedByPlayer";
};

} // namespace Data::Definitions::EventData

namespace EventData = Data::Definitions::EventData;
