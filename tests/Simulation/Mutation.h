#pragma once

#include "Protocol/Envelope.h"
#include "Simulation/Dice.h"

namespace Simulation {

/// A well-formed message in which about this share of the fields is missing or absurd. It knows no field by name, so a
/// new one is covered from the start.
Thrift::NetworkEvent mutated(const Thrift::NetworkEvent& event, double share, Dice& dice);

/// Empty, very long, broken or otherwise unkind to whoever shows or stores it.
std::string absurdText(Dice& dice);

} // namespace Simulation
