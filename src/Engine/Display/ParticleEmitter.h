#pragma once

#include "Engine/Core/Scope.h"
#include "Engine/Display/DisplayObject.h"
#include "Engine/Display/EmitterDescription.h"

namespace Engine {

/// Throws bursts of small pictures around its position until it is removed. It takes no room in a layout and no
/// touches. A description that cannot be read is reported as a missing asset, and nothing is thrown.
class ParticleEmitter : public DisplayObject {
public:
    struct Params {
        std::string path; ///< Of an EmitterDescription.
        Point at;
    };

    ParticleEmitter(Runtime& runtime, const Params& params);

    [[nodiscard]] Box localBounds() const override { return {}; }
    [[nodiscard]] Box paintBounds() const override { return reach_; }
    void paint(Canvas& canvas) const override;

protected:
    void onRemoved() override { scope_.close(); }

private:
    struct Particle {
        std::size_t image;
        Point position;
        Point velocity;
        double startSize;
        double spin;
        double lifetime;
        double age = 0;
    };

    void burst();
    void advance(double seconds);
    [[nodiscard]] double sizeOf(const Particle& particle) const;

    Scope scope_;
    EmitterDescription description_;
    std::vector<Particle> particles_;
    Box reach_;
};

} // namespace Engine
