#include "Views/Result/GameResultRankView.h"

#include "Views/Result/GameResultRankRowView.h"

#include <array>

namespace Views {
namespace {

constexpr std::array medals{"goldMedal.png", "silverMedal.png", "bronzeMedal.png"};
constexpr double padding = 20;

} // namespace

GameResultRankView::GameResultRankView(const Context& context, const std::vector<Models::InGameRankModel::Row>& rows)
    : ParentView(context, {}, "rankTable") {
    const double rowHeight = theme.topPartOfResultViewRowHight;
    const double height = static_cast<double>(rows.size()) * rowHeight;
    add<Image>({.path = paths.ResultView_Folder + "resultRankingContentBackground.png",
                .size = {1.1 * theme.topPartOfResultViewRowWidth, height + 2 * padding}});

    for (std::size_t index = 0; index < rows.size(); ++index) {
        const int rank = static_cast<int>(index) + 1;
        add<GameResultRankRowView>(ui,
                                   {.row = rows[index],
                                    .rank = rank,
                                    .imageData = index < medals.size() ? paths.ResultView_Folder + medals[index] : "",
                                    .at = {0, (rank - 0.5) * rowHeight - height / 2}});
    }
}

} // namespace Views
