#pragma once

#include "Managers/NetworkManager.h"

namespace Managers {

/// Fetches the profile and changes the mood. The player waits for both, and a refusal shows the usual alert.
class ProfileManager {
public:
    ProfileManager(NetworkManager& network, Models::PlayerModel& mainPlayer)
        : network_(network), mainPlayer_(mainPlayer) {}

    void getProfileData(const Engine::Scope& owner, std::string id,
                        NetworkManager::OnSuccess<Requests::PlayerGetProfile> onSuccess,
                        NetworkManager::OnFailure onFailure = {});
    /// The mood is a position in the list of moods.
    void setMoodData(const Engine::Scope& owner, int mood,
                     NetworkManager::OnSuccess<Requests::PlayerSetInfo> onSuccess);
    /// Stores the statistics in the player. One that is absent keeps its value.
    void updateAchievementModels(const Replies::ProfileStatistics& achievements);

private:
    NetworkManager& network_;
    Models::PlayerModel& mainPlayer_;
};

} // namespace Managers
