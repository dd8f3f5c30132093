#pragma once

#include "Models/InGameRankModel.h"
#include "Views/ParentView.h"

namespace Views {

/// One player of the result's rank table: from the right, the medal or the place, the name, the score and a cup.
class GameResultRankRowView : public ParentView {
public:
    struct Params {
        const Models::InGameRankModel::Row& row;
        int rank = 0;
        std::string imageData; ///< The medal, if the place has one.
        Point at;
    };

    GameResultRankRowView(const Context& context, const Params& params);
};

} // namespace Views
