/*
 * Opens a MentorAndDialogView on the stage layer above the scenes and hands it to the caller's
 * scope, with the text copied into a string.
 */
#include "Views/Tutorial/MentorComponent.h"

#include "Engine/Display/Stage.h"
#include "Views/Tutorial/MentorAndDialogView.h"

namespace Views {

void MentorComponent::say(Engine::Scope& owner, std::string_view text, std::function<void()> onGone) {
    owner.keep(ui_.runtime.stage().aboveScenes().add<MentorAndDialogView>(
        ui_, {.text = std::string(text), .callBackFunction = std::move(onGone)}));
}

} // namespace Views
