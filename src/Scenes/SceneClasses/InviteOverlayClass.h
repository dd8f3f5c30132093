#pragma once

#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Managers {
class InvitationManager;
}
namespace Models {
struct PlayerModel;
}

namespace Scenes::SceneClasses {

/// The player's invitation code, to be shared; and, until they have claimed one, a field for a friend's.
class InviteOverlayClass : public ParentSceneClass {
public:
    using Route = InviteOverlay;

    InviteOverlayClass(const Views::Context& context, Managers::InvitationManager& invitations,
                       const Models::PlayerModel& mainPlayer)
        : ParentSceneClass(context), invitations_(invitations), mainPlayer_(mainPlayer) {}

    void create() override;
    void show(Phase phase) override;

private:
    Group& buildShareBlock();
    Group& buildClaimBlock();
    /// A block of the centre line that opens with an explanation.
    Group& addBlock(std::string explanation);
    void addKey(Group& block, ButtonComponent::Params key);
    /// Moves the block's newest part below the others.
    void stackLast(Group& block) const;
    Group& putOnCard(Group& block) const;
    [[nodiscard]] double blockWidth() const { return 0.6 * ui.screen().width; }

    Managers::InvitationManager& invitations_;
    const Models::PlayerModel& mainPlayer_;
};

} // namespace Scenes::SceneClasses
