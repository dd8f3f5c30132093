/*
 * Starts tagged animations on a display object: a punch in three scale steps, and an eased turn
 * begun together with its sound.
 */
#include "Managers/EffectManager.h"

#include "Engine/Display/DisplayObject.h"
#include "Managers/AudioManager.h"

namespace Managers::EffectManager {

void punchEffect(Engine::DisplayObject& target, std::function<void()> onComplete) {
    // The callback hangs on the last step, about 300 ms in, when the scale is back at 1.
    target.animateInTurn({{.time = 100ms, .scale = 0.8, .tag = punchTag},
                          {.time = 100ms, .scale = 1.1, .tag = punchTag},
                          {.time = 100ms, .scale = 1, .tag = punchTag, .onComplete = std::move(onComplete)}});
}

void rotate(AudioManager& audio, Engine::DisplayObject& target, Engine::Duration time, double angle) {
    audio.playEffect(Data::SFXData::rotateCell);
    target.animate({.time = time, .rotation = angle, .easing = Engine::Easing::outExpo, .tag = rotateTag});
}

} // namespace Managers::EffectManager
