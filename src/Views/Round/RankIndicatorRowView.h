#pragma once

#include "Models/InGameRankModel.h"
#include "Views/ParentView.h"

namespace Views {

/// One row of the rank window: the rank on a tile of the player's colour, the name and the score.
class RankIndicatorRowView : public ParentView {
public:
    /// Shows the player, with the name placed by the gap that these texts leave.
    RankIndicatorRowView(const Context& context, int rankNumber, const Models::InGameRankModel::Row& player);

    /// Half the room that the row's first texts left between them, by which its window places every later name.
    [[nodiscard]] double firstGap() const { return firstGap_; }
    void update(int rankNumber, const Models::InGameRankModel::Row& player, double gap);

private:
    Text& addText(double x);
    void setTexts(int rankNumber, const Models::InGameRankModel::Row& player);
    void placeName(double gap);

    Image& square_;
    Text& rank_;
    Text& name_;
    Text& score_;
    double firstGap_ = 0;
};

} // namespace Views
