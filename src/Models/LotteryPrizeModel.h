#pragma once

#include "Models/ParentModel.h"
#include "Models/Wire.h"

namespace Models {

/// What a lottery gives away.
struct LotteryPrizeModel : ParentModel {
    explicit LotteryPrizeModel(const Wire::LotteryPrizeModel& record)
        : id(record.id.value_or(0)), name(record.name.value_or("")), desc(record.description.value_or("")),
          imageUrl(record.image_url.value_or("")) {}

    int id; ///< Selects the icon.
    std::string name;
    std::string desc;
    std::string imageUrl;
};

} // namespace Models
