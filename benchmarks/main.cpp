/*
 * Runs the registered benchmarks headlessly and hands their results to one Report; an unrecognised
 * argument ends the program first.
 */
#include "Engine/Headless/Environment.h"
#include "Report.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const Engine::HeadlessEnvironment environment(argc, argv);
    Benchmarks::Report report;
    benchmark::RunSpecifiedBenchmarks(&report);
}
