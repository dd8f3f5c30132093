#pragma once

#include "Engine/Core/Scope.h"
#include "Engine/Display/Group.h"

namespace Engine {

/// A group with a life of its own: its timers and listeners end the moment it is removed. The base of widgets, views
/// and scenes.
class Actor : public Group {
public:
    explicit Actor(Runtime& runtime, Point position = {}) : Group(runtime, position), scope(runtime) {}

    Scope scope;

protected:
    /// A further scope that ends with the actor at the latest, for what it has to end sooner: a phase, a request.
    Scope& makeScope() { return *innerScopes_.emplace_back(std::make_unique<Scope>(runtime())); }

    void onRemoved() override {
        scope.close();
        for (const auto& inner : innerScopes_)
            inner->close();
    }

private:
    std::vector<std::unique_ptr<Scope>> innerScopes_;
};

} // namespace Engine
