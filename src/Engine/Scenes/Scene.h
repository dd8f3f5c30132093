#pragma once

#include "Engine/Display/Actor.h"

#include <any>
#include <string_view>

namespace Engine {

/// A screen or an overlay, in content coordinates. A scene is made at its first visit and kept; an overlay is made
/// for each showing.
class Scene : public Actor {
public:
    /// "Will" comes before the change on the screen, "Did" after it.
    enum class Phase { Will, Did };

    explicit Scene(Runtime& runtime) : Actor(runtime), visit(makeScope()) {}

    virtual void create() {}
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    virtual void destroy() {}
    /// Whether the game cannot go on without the player's answer to this overlay. See SceneManager::returnFromOverlay.
    [[nodiscard]] virtual bool awaitsAnswer() const { return false; }

    [[nodiscard]] std::string_view name() const { return name_; }

    /// Owns what lasts for one visit. It is cleared right after hide(Will).
    Scope& visit;

protected:
    /// The route by which the scene was last opened.
    [[nodiscard]] const std::any& route() const { return route_; }

private:
    friend class SceneManager;

    std::string_view name_;
    std::any route_;
};

} // namespace Engine
