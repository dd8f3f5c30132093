#pragma once

#include "Engine/Display/Actor.h"

namespace Engine {

/// The ring of dots that tells the player to wait. The stage shows it; the touch router blocks touches meanwhile.
class ActivityIndicator : public Actor {
public:
    explicit ActivityIndicator(Runtime& runtime);
};

} // namespace Engine
