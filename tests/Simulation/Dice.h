#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

#include <initializer_list>
#include <iterator>

namespace Simulation {

/// The engine's chance, in the forms in which a simulation asks for it.
class Dice : public Engine::Random {
public:
    using Random::Random;

    bool chance(double probability) { return real(0, 1) < probability; }
    /// Whether something that happens about once a period has happened in the time that has just passed.
    bool onceIn(Engine::Duration period, Engine::Duration elapsed) { return chance(1.0 * elapsed / period); }
    Engine::Duration between(std::chrono::milliseconds low, std::chrono::milliseconds high) {
        return std::chrono::milliseconds{integer(static_cast<int>(low.count()), static_cast<int>(high.count()))};
    }

    template <class Range>
    const auto& pick(const Range& choices) {
        return *std::next(std::begin(choices), integer(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class Value>
    Value oneOf(std::initializer_list<Value> choices) {
        return pick(choices);
    }
};

} // namespace Simulation
