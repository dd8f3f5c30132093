/*
 * Turns each friend operation into one request on the network manager, bound to the scope of the
 * caller, whose callback receives the outcome.
 */
#include "Managers/FriendshipManager.h"

#include "Models/PlayerModel.h"

namespace Managers {
namespace {

// Adapts a callback without arguments to a reply of any type. It must hold a function, since
// calling an empty std::function throws.
auto ignoringReply(FriendshipManager::OnDone onDone) {
    return [onDone = std::move(onDone)](const auto&) { onDone(); };
}

} // namespace

void FriendshipManager::getFriendsList(const Engine::Scope& owner, OnPlayers onSuccess,
                                       NetworkManager::OnFailure onFailure) {
    // The id is read at the moment of the call, not when the manager was built.
    network_.requestOnce(owner, Requests::FriendshipGetList{.playerId = mainPlayer_.id}, std::move(onSuccess),
                         std::move(onFailure));
}

void FriendshipManager::getFriendshipSuggestionList(const Engine::Scope& owner, OnPlayers onSuccess) {
    network_.requestOnce(owner, Requests::FriendshipSuggestion{}, std::move(onSuccess));
}

void FriendshipManager::search(const Engine::Scope& owner, Requests::FriendshipSearch query, OnPlayers onSuccess) {
    network_.requestOnce(owner, std::move(query), std::move(onSuccess));
}

void FriendshipManager::add(const Engine::Scope& owner, std::string playerId, OnDone onSuccess) {
    network_.requestOnce(owner, Requests::FriendshipAdd{std::move(playerId)}, ignoringReply(std::move(onSuccess)));
}

void FriendshipManager::remove(const Engine::Scope& owner, std::string playerId, OnDone onSuccess) {
    network_.requestOnce(owner, Requests::FriendshipRemove{std::move(playerId)}, ignoringReply(std::move(onSuccess)));
}

std::vector<Models::FriendModel> FriendshipManager::getFriends(const std::vector<Wire::PlayerModel>& players) {
    // Converts the players one by one in their order; an empty list gives an empty vector.
    return {players.begin(), players.end()};
}

} // namespace Managers
