#pragma once

#include "Models/InGameRankModel.h"
#include "Views/ParentView.h"

namespace Views {

/// The rank table of a finished round, with medals for the first three places.
class GameResultRankView : public ParentView {
public:
    GameResultRankView(const Context& context, const std::vector<Models::InGameRankModel::Row>& rows);
};

} // namespace Views
