#pragma once

#include "Views/ParentView.h"

namespace Views {

/// A particle emitter from a description file, which runs for ten seconds.
class ParticleEffectView : public ParentView {
public:
    struct Params {
        std::string path;
        Point at;
    };

    ParticleEffectView(const Context& context, const Params& params);

    /// Ends the effect early.
    void remove();
};

} // namespace Views
