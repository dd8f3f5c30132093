#pragma once

#include "Models/InGameRankModel.h"
#include "Views/ParentView.h"

namespace Views {

/// One row of the rank window: the rank on a tile of the player's colour, the name and the score.
class RankIndicatorRowView : public ParentView {
public:
    explicit RankIndicatorRowView(const Context& context);

    void update(int rankNumber, const Models::InGameRankModel::Row& player);

private:
    Text& addText(double x);

    Image& square_;
    Text& rank_;
    Text& name_;
    Text& score_;
};

} // namespace Views
