#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// The one source of chance, so that a seed replays a run.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    void seed(std::uint64_t seed);
    /// Uniform, both ends included.
    int integer(int low, int high);
    double real(double low, double high);

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

} // namespace Engine
