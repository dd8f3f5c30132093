/*
 * Works out percentiles and means of collected samples, and measures work by the process's own
 * processor clock.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace Benchmarks {

double Samples::percentile(double percent) const {
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // Nearest rank: 99 percent of 240 samples is 237.6, rounded up to 238, so index 237.
    return sorted.at(static_cast<std::size_t>(std::ceil(count() * percent / 100)) - 1);
}

double Samples::mean() const {
    return std::reduce(values_.begin(), values_.end()) / count();
}

double processorTimeOf(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace Benchmarks
