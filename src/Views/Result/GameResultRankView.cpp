/*
 * Settles the table's height and scale from the number of rows and the room, then fills the inside
 * of the padding with a scroll list. The list's callback reads the rows by index, so they must
 * keep their order and number once it is built.
 */
#include "Views/Result/GameResultRankView.h"

#include "Engine/Widgets/ScrollView.h"
#include "Views/Result/GameResultRankRowView.h"

#include <algorithm>
#include <array>

namespace Views {
namespace {

constexpr std::array medals{"goldMedal.png", "silverMedal.png", "bronzeMedal.png"};
constexpr double padding = 20;
/// Smaller than this, a name on the shortest screen is no longer read at a glance.
constexpr double smallestScale = 0.8;

} // namespace

GameResultRankView::GameResultRankView(const Context& context, Rows rows, double room)
    : ParentView(context, {}, "rankTable"), rows_(std::move(rows)) {
    const double wholeHeight = static_cast<double>(rows_.size()) * theme.topPartOfResultViewRowHight + 2 * padding;
    // With rows of 40 and a room of 400, ten rows need 440 and shrink to 0.91. Twelve need 520,
    // stop at 0.8 and get a height of 400 / 0.8 = 500, which is 400 once scaled; the rest scrolls.
    const double scale = std::clamp(room / wholeHeight, smallestScale, 1.0);
    const double height = std::min(wholeHeight, room / scale);
    add<Image>({.path = paths.ResultView_Folder + "resultRankingContentBackground.png",
                .size = {1.1 * theme.topPartOfResultViewRowWidth, height}});
    buildRows(height - 2 * padding);
    setScale(scale);
}

void GameResultRankView::buildRows(double windowHeight) {
    const double rowHeight = theme.topPartOfResultViewRowHight;
    const double width = theme.topPartOfResultViewRowWidth;
    auto& list = add<Engine::ScrollView>(
        {.size = {width, windowHeight},
         .scrolling = {.isHorizontal = false, .bounces = false, .friction = 5, .leavesSidewaysSwipes = true}});
    list.setScrollSize({0, static_cast<double>(rows_.size()) * rowHeight});
    list.setRows({.pitch = rowHeight,
                  .count = rows_.size(),
                  .make = [this, rowHeight, width](Group& rows, std::size_t index) -> DisplayObject& {
                      return rows.add<GameResultRankRowView>(
                          ui, {.row = rows_[index],
                               .rank = static_cast<int>(index) + 1,
                               .imageData = index < medals.size() ? paths.ResultView_Folder + medals[index] : "",
                               .at = {width / 2, (static_cast<double>(index) + 0.5) * rowHeight}});
                  }});

    const auto own = std::ranges::find_if(rows_, &Models::InGameRankModel::Row::isMe);
    const double ownMiddle = (static_cast<double>(own - rows_.begin()) + 0.5) * rowHeight;
    // Without an own row the search ends past the last one and nothing scrolls. A row in the upper
    // half of the window needs no scroll either; a middle at 300 in a window of 400 moves the
    // content to -100.
    if (own != rows_.end() && ownMiddle > windowHeight / 2)
        list.scrollTo({0, windowHeight / 2 - ownMiddle});
}

} // namespace Views
