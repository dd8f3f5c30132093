#pragma once

#include "Models/ParentModel.h"

#include <string>

namespace Models {

/// A booster on offer in a round.
struct BoostModel : ParentModel {
    static constexpr int scoreBoostId = 1;
    static constexpr int hintBoostId = 2;

    int id = 0;
    int cost = 0;     ///< In gold. The server names a new one after each use.
    std::string name; ///< The server's word for it: "boostScore" or "boostHint".
};

} // namespace Models
