/*
 * Draws from one Mersenne Twister that each call moves on, so a seed repeats a run only if the
 * same draws come in the same order.
 */
#include "Engine/Core/Random.h"

#include <random>

namespace Engine {

struct Random::Generator {
    std::mt19937_64 bits;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}

// Defined here, where Generator is complete, as unique_ptr needs to delete it.
Random::~Random() = default;

void Random::seed(std::uint64_t seed) {
    generator_->bits.seed(seed);
}

int Random::integer(int low, int high) {
    return std::uniform_int_distribution(low, high)(generator_->bits);
}

double Random::real(double low, double high) {
    return std::uniform_real_distribution(low, high)(generator_->bits);
}

} // namespace Engine
