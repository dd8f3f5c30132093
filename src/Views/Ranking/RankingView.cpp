/*
 * Builds two tables from a ranking reply, the best players above and those near the player below.
 * In each, the player's own row is looked up by id and highlighted, and the records are reduced to
 * the columns shown. The lower table is placed from the upper one's bottom edge, so the upper one
 * must be placed first.
 */
#include "Views/Ranking/RankingView.h"

#include "Components/UIComponents/TableComponent.h"
#include "Utils/ToolBox/TableTools.h"

#include <algorithm>

namespace Views {
namespace {

using Components::UIComponents::TableComponent;
using Utils::ToolBox::TableTools::getTableColumnsData;
using Player = Wire::PlayerModel;
using Players = std::vector<Player>;

// Stands in for a list that the reply lacks. As a lasting const object it lets the conditional
// yield a reference without copying the reply's list.
const Players none;

/// Counted from 1; 0 when the player is not listed.
int positionOf(const std::string& playerId, const Players& players) {
    // If an id is listed twice, the first entry counts.
    const auto found = std::ranges::find_if(players, [&](const auto& player) { return player.id == playerId; });
    return found == players.end() ? 0 : static_cast<int>(found - players.begin()) + 1;
}

/// Of a player's record, what the table shows, since the reply is gone once the tables are built.
struct Row {
    std::optional<int> rank;
    std::optional<std::string> name;
    std::optional<int> score;
};

std::vector<Row> rowsOf(const Players& players) {
    std::vector<Row> rows;
    rows.reserve(players.size());
    for (const Player& player : players)
        rows.push_back({player.rank, player.name, player.score});
    return rows;
}

} // namespace

RankingView::RankingView(const Context& context, const Replies::Ranking& ranking, const std::string& ownId)
    : ParentView(context, context.screen().center(), "ranking") {
    const Players& best = ranking.topPlayers ? *ranking.topPlayers : none;
    // The view stands at the screen's centre, so taking off y() turns a screen height into one of
    // its own. With y() at 240, a header of 50 and a screen that is not tall, the top is 52 - 240
    // = -188.
    auto& bestTable = addTable({"topPlayers", "بازیکنان برتر", 6, positionOf(ownId, best)}, best);
    // On the shortest screens the tables fill all but four units between the header and the tab bar.
    bestTable.setTop(theme.rankingSceneFirstTabbarViewHeaderHeight + (ui.isTall() ? 7 : 2) - y());

    const Players& near = ranking.nearPlayer ? *ranking.nearPlayer : none;
    const Table table{"nearPlayers", "بازیکنان نزدیک به شما", ui.isTall() ? 8 : 6, positionOf(ownId, near)};
    auto& nearTable = addTable(table, near);
    nearTable.setTop(bestTable.bottom() + 10);
    // This brings the player's row near the middle of the table. At position 12 with 8 visible
    // rows, 12 - 4 = 8 rows go above, and the player is the fourth of those shown. Near the top of
    // the list, or at 0 when the player is not listed, the result is not positive and the table
    // stays at its start.
    if (const int rowsAbove = table.ownPosition - table.visibleRows / 2; rowsAbove > 0)
        nearTable.scrollToSpecificData(rowsAbove);
}

// The rows are copied out of the players here, so the table does not depend on the reply
// afterwards. An ownPosition of 0 stands for no row of the player's own, since rows count from 1.
TableComponent& RankingView::addTable(const Table& table, const Players& players) {
    return add<TableComponent>(ui, {.id = table.id,
                                    .data = getTableColumnsData(rowsOf(players), &Row::rank, &Row::name, &Row::score),
                                    .header = table.title,
                                    .width = 0.9 * ui.screen().width,
                                    .numberOfVisibleRows = table.visibleRows,
                                    .backHeight = 30,
                                    .categoryBackgroundImage = paths.RankingScene_Folder + "categoryBackground.png",
                                    .rowBackgroundImage = paths.RankingScene_Folder + "rowBackground.png",
                                    .highlightRow = table.ownPosition});
}

} // namespace Views
