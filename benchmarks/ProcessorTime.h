/*
 * Reads the processor clock of another process; subtracting two readings gives the cost of the
 * time between them.
 */
#pragma once

#include "Engine/Core/Require.h"
#include "Support/Program.h"

#include <ctime>

namespace Benchmarks {

/// Of all its threads, in seconds.
inline double processorTimeSoFar(const Tests::Program& program) {
    clockid_t clock{};
    timespec time{};
    // The order matters: the second call needs the clock id that the first fills in.
    Engine::require(clock_getcpuclockid(program.id(), &clock) == 0 && clock_gettime(clock, &time) == 0,
                    "The program's processor time cannot be read.");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace Benchmarks
