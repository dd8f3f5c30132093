#pragma once

#include "Managers/NetworkManager.h"

namespace Managers {

/// Fetches the profile and changes the mood and the name. The player waits for each, and unless a failure callback is
/// given a refusal shows the usual alert.
///
/// A change that the server has accepted reaches the player even if the overlay that asked for it is gone by then, so
/// a caller guards its own `onSuccess`.
class ProfileManager {
public:
    ProfileManager(Engine::Runtime& runtime, NetworkManager& network, Models::PlayerModel& mainPlayer)
        : runtime_(runtime), network_(network), mainPlayer_(mainPlayer), scope_(runtime) {}

    void getProfileData(const Engine::Scope& owner, std::string id,
                        NetworkManager::OnSuccess<Requests::PlayerGetProfile> onSuccess,
                        NetworkManager::OnFailure onFailure = {});
    /// Stores the statistics in the player. One that is absent keeps its value.
    void updateAchievementModels(const Replies::ProfileStatistics& achievements);

    /// The mood is a position in the list of moods. Raises Mood_Updated.
    void setMoodData(int mood, std::function<void()> onSuccess);
    void setName(const std::string& name, std::function<void()> onSuccess, NetworkManager::OnFailure onFailure);

private:
    Engine::Runtime& runtime_;
    NetworkManager& network_;
    Models::PlayerModel& mainPlayer_;
    Engine::Scope scope_;
};

} // namespace Managers
