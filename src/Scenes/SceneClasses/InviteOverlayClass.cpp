/*
 * Lays out one or two cards on an overlay: one to share the player's own code and, while
 * isInvitedBy() is false, one above it to enter a friend's. Each card is a group built from the
 * top down: an explanation, then a part and a key, each moved below the one before by stackLast(),
 * and last the card behind them. show() places the finished blocks, since their heights are known
 * only then.
 */
#include "Scenes/SceneClasses/InviteOverlayClass.h"

#include "Components/UIComponents/ThemedWidgets.h"
#include "Managers/InvitationManager.h"
#include "Models/PlayerModel.h"

namespace Scenes::SceneClasses {

void InviteOverlayClass::create() {
    addOverlayFrame(paths.Overlay_Folder + "inviteCodeBackground.png");
    addTitle(paths.Overlay_Folder + "title.png", {theme.inviteOverlayTitleWidth, theme.inviteOverlayTitleHeight},
             theme.waitingSceneTitleYRatio);
    addOverlayButton("closeButton", "confirmButton.png", theme.waitingSceneButtonYRatio,
                     [this] { scenes().hideOverlay(); });
}

void InviteOverlayClass::show(Phase phase) {
    if (phase != Phase::Did)
        return;
    Group& share = buildShareBlock();
    if (invitations_.isInvitedBy()) {
        // Alone, the block is centred by its height: 300 high on a screen of 800, its top lies at
        // 250.
        share.setTop((ui.screen().height - share.height()) / 2);
    } else {
        Group& claim = buildClaimBlock();
        // On a screen 800 high the claim block begins at 210, and the share block follows 5 below
        // its end.
        claim.setTop(0.25 * ui.screen().height + 10);
        share.setTop(claim.bottom() + 5);
    }
}

Engine::Group& InviteOverlayClass::buildShareBlock() {
    Group& block = addBlock("کد زیر رو برای دوستات بفرست تا با زدنش سکه رایگان بگیرید");
    // A player without a code gets an empty text, which still takes its place in the stack.
    block.add<Text>({.text = mainPlayer_.inviteCode.value_or(""),
                     .font = theme.fontSet.bold,
                     .size = theme.fontSizeSet.big,
                     .color = theme.colorSet.Cf7d15c,
                     .maxWidth = blockWidth()});
    stackLast(block);
    addKey(block, {.id = "shareCodeButton", .label = "دعوت", .font = theme.fontSet.normal, .onRelease = [this] {
                       invitations_.shareInvitationCode();
                   }});
    return putOnCard(block);
}

Engine::Group& InviteOverlayClass::buildClaimBlock() {
    Group& block = addBlock(" کد دعوت دوستات رو اینجا وارد کن تا سکه رایگان بگیری");
    auto& codeTextField =
        Components::UIComponents::addTextField(block, ui, {.id = "codeTextField", .size = {blockWidth(), 25}});
    stackLast(block);
    addKey(block,
           {.id = "claimButton", .label = "تایید کد", .font = theme.fontSet.dinar, .onRelease = [this, &codeTextField] {
                // The field is captured by reference and read at the press; it belongs to the same
                // block as the key, so the two go together.
                invitations_.claimInvitationReward(codeTextField.text());
            }});
    return putOnCard(block);
}

Engine::Group& InviteOverlayClass::addBlock(std::string explanation) {
    auto& block = add<Group>(ui.screen().center());
    block.add<Text>({.text = std::move(explanation),
                     .font = theme.fontSet.normal,
                     .size = theme.fontSizeSet.medium,
                     .wrapWidth = blockWidth(),
                     .lineSpacing = 0.8});
    return block;
}

// Sets the look that the keys share and overwrites what the caller put there; id, label, font and
// onRelease are the caller's to give.
void InviteOverlayClass::addKey(Group& block, ButtonComponent::Params key) {
    key.imageName = paths.Overlay_Folder + "button.png";
    key.size = {theme.inviteOverlayButtonWidth, theme.inviteOverlayButtonHeight};
    key.fontSize = theme.fontSizeSet.big;
    key.labelColor = theme.colorSet.white;
    key.labelOffset = {0, -3};
    block.add<ButtonComponent>(ui, key);
    stackLast(block);
}

void InviteOverlayClass::stackLast(Group& block) const {
    const auto newestFirst = block.children().rbegin();
    // Needs two children at least, the newest and the one it goes under. If that one ends at 40
    // and the margin is 10, the newest starts at 50.
    newestFirst[0]->setTop(newestFirst[1]->bottom() + theme.inviteOverlayHeightMargin);
}

/// Without it, one block's key would seem to belong to the next one's explanation.
Engine::Group& InviteOverlayClass::putOnCard(Group& block) const {
    constexpr double sidePadding = 20;
    // Measured before the card is added and after everything else is stacked, so it must be the
    // last step of a block. Just the height and the centre come from it; the width is fixed: on a
    // screen 400 wide, 240 plus twice 20 makes 280.
    const Engine::Box extent = block.localBounds().grown(theme.inviteOverlayHeightMargin);
    auto& card = block.add<Rect>({.size = {blockWidth() + 2 * sidePadding, extent.height()},
                                  .at = extent.center(),
                                  .cornerRadius = 12,
                                  .fill = theme.colorSet.violet202336,
                                  .stroke = {0.8, theme.colorSet.Cf5b400.withAlpha(0.4)}});
    // Added last, the card would cover the texts and the key.
    card.toBack();
    return block;
}

} // namespace Scenes::SceneClasses
