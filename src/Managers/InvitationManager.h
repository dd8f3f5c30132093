#pragma once

#include "Engine/Core/Scope.h"

#include <string>

namespace Models {
struct PlayerModel;
}

namespace Managers {

class Alerts;
class NetworkManager;
class SocialManager;

/// Shares the player's invitation code, and claims the reward for a friend's.
class InvitationManager {
public:
    InvitationManager(Engine::Runtime& runtime, NetworkManager& network, SocialManager& social, Alerts& alerts,
                      Models::PlayerModel& mainPlayer)
        : runtime_(runtime), network_(network), social_(social), alerts_(alerts), mainPlayer_(mainPlayer),
          scope_(runtime) {}

    /// The server judges the code. Either answer is an alert, and the gold is credited whatever screen shows by then.
    void claimInvitationReward(std::string inviteCode);
    /// Whether the player has claimed a code already.
    [[nodiscard]] bool isInvitedBy() const;
    void shareInvitationCode();

private:
    Engine::Runtime& runtime_;
    NetworkManager& network_;
    SocialManager& social_;
    Alerts& alerts_;
    Models::PlayerModel& mainPlayer_;
    Engine::Scope scope_;
};

} // namespace Managers
