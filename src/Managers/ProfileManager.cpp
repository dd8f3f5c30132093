/*
 * Sends the profile requests through the network manager and writes what comes back into the main
 * player. Changes of mood and of name use the same request type, and so share one success
 * callback: start one only after the other has been answered. Their callbacks belong to this
 * object's own scope, while a profile fetch belongs to the caller's.
 */
#include "Managers/ProfileManager.h"

#include "Data/Definitions/EventData.h"
#include "Data/MoodsData.h"
#include "Engine/Core/Runtime.h"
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
    network_.requestOnce(owner, Requests::PlayerGetProfile{std::move(id)}, std::move(onSuccess), std::move(onFailure));
}

void ProfileManager::updateAchievementModels(const Replies::ProfileStatistics& achievements) {
    // Tests whether a value is there, not what it is, so a count of 0 is stored as "0". The
    // value's type picks the valueText overload: a count of 12 becomes "12", and an empty word
    // becomes the default text.
    const auto store = [this](std::string_view key, const auto& value) {
        if (value)
            mainPlayer_.setAchievementValue(key, valueText(*value));
    };
    store("totalGames", achievements.totalGames);
    store("totalWords", achievements.totalWords);
    store("longestWord", achievements.longestWord);
    store("favoriteWord", achievements.favoriteWord);
}

void ProfileManager::setMoodData(int mood, std::function<void()> onSuccess) {
    network_.requestOnce(scope_, Requests::PlayerSetInfo{.id = mainPlayer_.id, .name = mainPlayer_.name, .mood = mood},
                         [this, mood, onSuccess = std::move(onSuccess)](const Replies::PlayerSetInfo& reply) {
                             // The server's mood wins, and the requested one stands in if the
                             // reply has none. The model must be set before the event, whose label
                             // is looked up from it.
                             mainPlayer_.setMood(reply.mood.value_or(mood));
                             runtime_.dispatch(EventData::Mood_Updated{.mood = Data::moodAt(mainPlayer_.mood).label});
                             onSuccess();
                         });
}

void ProfileManager::setName(const std::string& name, std::function<void()> onSuccess,
                             NetworkManager::OnFailure onFailure) {
    // The name is captured by copy, since the caller's string may be gone when the reply comes.
    network_.requestOnce(
        scope_, Requests::PlayerSetInfo{.id = mainPlayer_.id, .name = name},
        [this, name, onSuccess = std::move(onSuccess)](const Replies::PlayerSetInfo& reply) {
            mainPlayer_.id = reply.id.value_or(mainPlayer_.id);
            mainPlayer_.name = reply.name.value_or(name);
            onSuccess();
        },
        std::move(onFailure));
}

} // namespace Managers
