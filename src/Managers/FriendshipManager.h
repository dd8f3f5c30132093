#pragma once

#include "Managers/NetworkManager.h"
#include "Models/FriendModel.h"

namespace Managers {

/// The five requests about friends. The player waits for each, and a refusal shows the usual alert.
class FriendshipManager {
public:
    /// A reply without `players` means that there are none.
    using OnPlayers = std::function<void(const Replies::PlayerList&)>;
    using OnDone = std::function<void()>;

    FriendshipManager(NetworkManager& network, const Models::PlayerModel& mainPlayer)
        : network_(network), mainPlayer_(mainPlayer) {}

    void getFriendsList(const Engine::Scope& owner, OnPlayers onSuccess, NetworkManager::OnFailure onFailure = {});
    void getFriendshipSuggestionList(const Engine::Scope& owner, OnPlayers onSuccess);
    void search(const Engine::Scope& owner, Requests::FriendshipSearch query, OnPlayers onSuccess);
    void add(const Engine::Scope& owner, std::string playerId, OnDone onSuccess);
    void remove(const Engine::Scope& owner, std::string playerId, OnDone onSuccess);

    static std::vector<Models::FriendModel> getFriends(const std::vector<Wire::PlayerModel>& players);

private:
    NetworkManager& network_;
    const Models::PlayerModel& mainPlayer_;
};

} // namespace Managers
