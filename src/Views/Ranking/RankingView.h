#pragma once

#include "Models/Replies.h"
#include "Views/ParentView.h"

namespace Components::UIComponents {
class TableComponent;
}

namespace Views {

/// One ranking as two tables, the best players and those near the player, whose own row stands out.
class RankingView : public ParentView {
public:
    RankingView(const Context& context, const Replies::Ranking& ranking, const std::string& ownId);

private:
    struct Table {
        const char* id;
        const char* title;
        int visibleRows;
        int ownPosition;
    };

    Components::UIComponents::TableComponent& addTable(const Table& table,
                                                       const std::vector<Wire::PlayerModel>& players);
};

} // namespace Views
