/*
 * Turns a seed into the circumstances of a run and sums them up in one line for reports. The
 * constructor draws the values from a single dice in a fixed order, so the same seed gives the
 * same plan.
 */
#include "Simulation/Plan.h"

#include "Simulation/Dice.h"

#include <sstream>

namespace Simulation {

Plan::Plan(std::uint64_t runSeed) : seed(runSeed) {
    using Engine::Platform;
    // A new draw belongs after the others: put in earlier, it would shift the later ones and
    // change what the seeds picked in the tests lead to.
    Dice dice(seed);
    screen = dice.oneOf<Engine::PixelSize>({{405, 720}, {540, 720}, {324, 720}, {320, 480}});
    platform = dice.oneOf({Platform::Other, Platform::Android, Platform::iOS});
    server = {.seed = seed,
              .askNumber = dice.chance(0.25),
              .seats = dice.integer(1, 5),
              .roundLength = dice.oneOf({15s, 30s, 60s, 90s})};
    mayCancelGate = dice.chance(0.5);
    hasTutorial = dice.chance(0.2);
    paints = dice.chance(0.2);
    hasBadNetwork = dice.chance(0.7);
    hasHostileServer = dice.chance(0.5);
}

std::string Plan::summary() const {
    std::ostringstream text;
    text << screen.width << 'x' << screen.height << ", " << server.seats << " seats";
    // Only what holds is named, as in "405x720, 4 seats, Android, painted".
    for (const auto& [holds, name] : {std::pair{platform == Engine::Platform::Android, "Android"},
                                      {server.askNumber, "gate"},
                                      {hasTutorial, "tutorial"},
                                      {paints, "painted"},
                                      {hasBadNetwork, "bad network"},
                                      {hasHostileServer, "hostile server"}}) {
        if (holds)
            text << ", " << name;
    }
    return text.str();
}

} // namespace Simulation
