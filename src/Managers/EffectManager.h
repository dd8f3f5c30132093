#pragma once

#include "Engine/Core/Time.h"

#include <functional>
#include <string_view>

namespace Engine {
class DisplayObject;
}

namespace Managers {
class AudioManager;
}

/// The two small animations that give taps their feel.
namespace Managers::EffectManager {

inline constexpr std::string_view punchTag = "punchEffect";
inline constexpr std::string_view rotateTag = "rotate";

/// A quick squeeze and overshoot.
void punchEffect(Engine::DisplayObject& target, std::function<void()> onComplete = {});
/// A turn to the angle, with its sound.
void rotate(AudioManager& audio, Engine::DisplayObject& target, Engine::Duration time, double angle);

} // namespace Managers::EffectManager
