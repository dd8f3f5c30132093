#pragma once

#include "Managers/Mentor.h"

namespace Views {

struct Context;

/// Puts the mentor over the current scene, below any alert.
class MentorComponent final : public Managers::Mentor {
public:
    explicit MentorComponent(const Context& context) : ui_(context) {}

    void say(Engine::Scope& owner, std::string_view text, std::function<void()> onGone) override;

private:
    const Context& ui_;
};

} // namespace Views
