/*
 * Starts a particle emitter and takes it away after ten seconds, or sooner through remove.
 */
#include "Views/ParticleEffectView.h"

#include "Engine/Display/ParticleEmitter.h"

namespace Views {

ParticleEffectView::ParticleEffectView(const Context& context, const Params& params) : ParentView(context, params.at) {
    add<Engine::ParticleEmitter>({.path = params.path});
    scope.after(10s, [this] { remove(); });
}

void ParticleEffectView::remove() {
    // This also drops the ten-second call when the effect ends early. The view itself stays with
    // its parent, empty.
    scope.clear();
    removeChildren();
}

} // namespace Views
