#pragma once

#include <benchmark/benchmark.h>

#include <map>

namespace Benchmarks {

/// Lists the benchmarks as they run, and ends with the table of figures beside their baselines and targets. A row
/// whose benchmark has not run is left out.
class Report : public benchmark::ConsoleReporter {
public:
    Report() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    /// By "benchmark" for its time, and by "benchmark/counter".
    std::map<std::string, double, std::less<>> figures_;
};

} // namespace Benchmarks
