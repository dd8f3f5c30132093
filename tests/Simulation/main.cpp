/*
 * Plays the run of one seed from the command line and prints either a summary or the violation
 * that ended it. The exit code is 0 for a run without a violation, 1 for a violation and 2 for
 * wrong usage.
 */
#include "Engine/Headless/Environment.h"
#include "Simulation/Run.h"

#include <charconv>
#include <iostream>

/// Plays one seed. scripts/simulate runs many of these side by side.
int main(int argc, char** argv) {
    const Engine::HeadlessEnvironment environment(argc, argv);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool keepsDiary = arguments.size() == 2 && arguments[1] == "--diary";
    std::uint64_t seed = 0;
    // The number of arguments is tested first, so that the seed is not read when there is none.
    if ((arguments.size() != 1 && !keepsDiary) ||
        std::from_chars(arguments[0].begin(), arguments[0].end(), seed).ptr != arguments[0].end()) {
        std::cerr << "Usage: tiluka-simulator SEED [--diary]\n";
        return 2;
    }

    // The diary goes to the same output as the verdict, which therefore comes after the last
    // event.
    Simulation::Run run(Simulation::Plan(seed), keepsDiary ? &std::cout : nullptr);
    try {
        run.play();
    } catch (const Simulation::Violation& violation) {
        std::cout << violation.what() << '\n';
        return 1;
    }
    std::cout << "Seed " << seed << " (" << run.rig.plan.summary() << "): " << run.reached.size() << " screens, "
              << run.rig.server.count("game_new_word") << " words, " << run.rig.server.requestTypes().size()
              << " requests\n";
}
