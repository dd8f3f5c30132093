#pragma once

#include <functional>
#include <vector>

namespace Benchmarks {

/// Repeated measurements of one thing.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    [[nodiscard]] double count() const { return static_cast<double>(values_.size()); }
    /// The smallest value that this share of them does not exceed. Throws if there are none.
    [[nodiscard]] double percentile(double percent) const;
    [[nodiscard]] double median() const { return percentile(50); }
    [[nodiscard]] double mean() const;

private:
    std::vector<double> values_;
};

/// The milliseconds of processor time that the work takes on all threads together: what one core would need for it,
/// however busy the machine is.
double processorTimeOf(const std::function<void()>& work);

} // namespace Benchmarks
