/*
 * Keeps at most one pointer on show, and gives the stored callback out once: a second answer()
 * returns an empty function.
 */
#include "Views/Round/TutorialPrompt.h"

#include "Components/UIComponents/PointerComponent.h"

#include <utility>

namespace Views {

void TutorialPrompt::pointAt(const Context& ui, const Engine::DisplayObject& key) {
    Engine::discard(pointer_);
    pointer_ = key.parent()->add<Components::UIComponents::PointerComponent>(ui, key.position());
}

std::function<void()> TutorialPrompt::answer() {
    Engine::discard(pointer_);
    return std::exchange(callback, nullptr);
}

} // namespace Views
