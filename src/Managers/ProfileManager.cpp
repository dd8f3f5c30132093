#include "Managers/ProfileManager.h"

#include "Models/PlayerModel.h"

namespace Managers {
namespace {

std::string valueText(int count) {
    return std::to_string(count);
}

std::string valueText(const std::string& word) {
    return word.empty() ? std::string(Constants::Player_Achievement_Default_Value) : word;
}

} // namespace

void ProfileManager::getProfileData(const Engine::Scope& owner, std::string id,
                                    NetworkManager::OnSuccess<Requests::PlayerGetProfile> onSuccess,
                                    NetworkManager::OnFailure onFailure) {
    network_.request(owner, Requests::PlayerGetProfile{std::move(id)}, std::move(onSuccess), std::move(onFailure));
}

void ProfileManager::setMoodData(const Engine::Scope& owner, int mood,
                                 NetworkManager::OnSuccess<Requests::PlayerSetInfo> onSuccess) {
    network_.request(owner, Requests::PlayerSetInfo{.id = mainPlayer_.id, .name = mainPlayer_.name, .mood = mood},
                     std::move(onSuccess));
}

void ProfileManager::updateAchievementModels(const Replies::ProfileStatistics& achievements) {
    const auto store = [this](std::string_view key, const auto& value) {
        if (value)
            mainPlayer_.setAchievementValue(key, valueText(*value));
    };
    store("totalGames", achievements.totalGames);
    store("totalWords", achievements.totalWords);
    store("longestWord", achievements.longestWord);
    store("favoriteWord", achievements.favoriteWord);
}

} // namespace Managers
