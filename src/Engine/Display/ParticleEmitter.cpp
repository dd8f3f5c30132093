/*
 * Simulates bursts of particles in the emitter's own coordinates and paints them as they age. A
 * timer adds bursts, while each frame moves the particles, drops the expired and measures the box
 * they reach. That box is kept up to date so that repaints and the parent's bounds follow the
 * particles.
 */
#include "Engine/Display/ParticleEmitter.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ParticleEmitter::ParticleEmitter(Runtime& runtime, const Params& params)
    : DisplayObject(runtime, params.at), scope_(runtime) {
    auto description = EmitterDescription::read(runtime.services().files, params.path);
    // Without a description nothing is scheduled, so the emitter stays in its group and paints
    // nothing.
    if (!description) {
        runtime.dispatch(MissingAsset{params.path});
        return;
    }
    description_ = std::move(*description);
    for (const Picture& image : description_.images)
        runtime.renderer().expectAsset(image.path);

    burst();
    scope_.every(description_.burstInterval, [this] { burst(); });
    scope_.eachFrame([this](Duration elapsed) { advance(inSeconds(elapsed)); });
}

void ParticleEmitter::paint(Canvas& canvas) const {
    constexpr double fadingShareOfLife = 0.4;
    for (const Particle& particle : particles_) {
        // Opaque until 40% of the life is left, then fading evenly: with 20% left, 0.2 / 0.4 gives
        // an alpha of 0.5.
        const double lifeLeft = 1 - particle.age / particle.lifetime;
        canvas.drawParticle(description_.images[particle.image], particle.position, sizeOf(particle),
                            particle.spin * particle.age, std::min(lifeLeft / fadingShareOfLife, 1.0));
    }
}

void ParticleEmitter::burst() {
    Random& random = runtime().random();
    const auto within = [&random](EmitterDescription::Range range) { return random.real(range.min, range.max); };
    const auto upTo = [&random](double most) { return random.real(-most, most); };
    const int lastImage = static_cast<int>(description_.images.size()) - 1;

    const Point center{upTo(description_.spreadX), upTo(description_.spreadY)};
    for (int i = 0; i < description_.burstCount; ++i) {
        const double angle = radians(upTo(180));
        particles_.push_back({.image = static_cast<std::size_t>(random.integer(0, lastImage)),
                              .position = center,
                              .velocity = Point{std::cos(angle), std::sin(angle)} * within(description_.speed),
                              .startSize = within(description_.startSize),
                              .spin = upTo(description_.spin),
                              .lifetime = within(description_.lifetime)});
    }
    // Moves nothing, but drops particles with no lifetime before anything divides by it, and
    // measures the new ones.
    advance(0);
}

void ParticleEmitter::advance(double seconds) {
    // Exponential decay makes drag independent of the frame rate: two steps of 0.01 s keep as much
    // speed as one of 0.02 s.
    const double speedKept = std::exp(-description_.drag * seconds);
    for (Particle& particle : particles_) {
        const Point velocity = particle.velocity * speedKept + Point{0, description_.gravity * seconds};
        // Uses the mean of the old and new velocity: from rest, under a gravity of 100, 0.1 s
        // gives a speed of 10 and a fall of 0.5.
        particle.position = particle.position + (particle.velocity + velocity) * (seconds / 2);
        particle.velocity = velocity;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    std::optional<Box> reach;
    // Half the diagonal of a square is about 0.71 of its side, so a margin of 0.75 is enough at
    // any angle.
    for (const Particle& particle : particles_) {
        // Room for its corners as it turns.
        const Box one = Box::at(particle.position, {}).grown(0.75 * sizeOf(particle));
        reach = reach ? reach->united(one) : one;
    }
    // An empty emitter asks for no repaint between bursts, but the frame in which the last
    // particle expires still goes on to clear it.
    if (!reach && reach_ == Box())
        return;
    reach_ = reach.value_or(Box());
    extentChanged();
}

double ParticleEmitter::sizeOf(const Particle& particle) const {
    return std::lerp(particle.startSize, description_.endSize, particle.age / particle.lifetime);
}

} // namespace Engine
