#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class Scope;
}

namespace Managers {

/// How the tutorial talks to the player.
class Mentor {
public:
    /// The mentor stays until the player sends him away, which `onGone` tells, or until the owner ends.
    virtual void say(Engine::Scope& owner, std::string_view text, std::function<void()> onGone) = 0;

protected:
    ~Mentor() = default;
};

} // namespace Managers
