#pragma once

#include "Models/InGameRankModel.h"
#include "Views/ParentView.h"

namespace Views {

/// The rank table of a finished round, with medals for the first three places. A crowd is shrunk to fit its room, but
/// only so far that every name can still be read; what does not fit then scrolls, opening on the player's own row.
class GameResultRankView : public ParentView {
public:
    using Rows = std::vector<Models::InGameRankModel::Row>;

    /// At most `room` high.
    GameResultRankView(const Context& context, Rows rows, double room);

private:
    void buildRows(double windowHeight);

    Rows rows_;
};

} // namespace Views
