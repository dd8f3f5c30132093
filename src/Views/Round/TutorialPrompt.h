#pragma once

#include "Views/ParentView.h"

namespace Views {

/// A press of a key that the tutorial waits for.
class TutorialPrompt {
public:
    std::function<void()> callback;

    /// Puts the pointing finger over the key, beside it in its group so that it does not shrink with it.
    void pointAt(const Context& ui, const Engine::DisplayObject& key);
    /// Removes the pointer and hands over the callback, if there is one.
    std::function<void()> answer();

private:
    Engine::Weak<Engine::DisplayObject> pointer_;
};

} // namespace Views
