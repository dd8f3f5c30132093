/*
 * Lays out a row as a tile with the rank, a name and a score, and rewrites the texts in place on
 * update(). The name is placed last, because its room depends on the tile's size and the score's
 * width.
 */
#include "Views/Round/RankIndicatorRowView.h"

#include "Utils/ToolBox/StringTools.h"
#include "Views/Round/CellView.h"

#include <algorithm>

namespace Views {
namespace {

// The least distance between the name and the tile on one side, the score on the other.
constexpr double nameGap = 6;

} // namespace

RankIndicatorRowView::RankIndicatorRowView(const Context& context, int rankNumber,
                                           const Models::InGameRankModel::Row& player)
    : ParentView(context, {}, "rankRow"),
      square_(add<Image>({.path = CellView::imageOf(ui, CellView::Status::Correct, {}),
                          .at = {theme.rankIndicatorRowMargin - theme.rankIndicatorRectWidth / 2, 0}})),
      rank_(addText(square_.x())), name_(addText(0)), score_(addText(0)) {
    add<Rect>({.size = {theme.rankIndicatorRectWidth, theme.rankIndicatorRowHeight}});
    setTexts(rankNumber, player);
    // Half of what the three texts leave free. A row 200 wide with margins of 10 and texts of 10,
    // 60 and 30 gives (200 - 20 - 100) / 2 = 40.
    firstGap_ = (theme.rankIndicatorRectWidth - 2 * theme.rankIndicatorRowMargin - rank_.width() - name_.width() -
                 score_.width()) /
                2;
    placeName(firstGap_);
}

Engine::Text& RankIndicatorRowView::addText(double x) {
    return add<Text>({.font = theme.fontSet.dinar, .size = theme.fontSizeSet.normal, .at = {x, 0}});
}

void RankIndicatorRowView::update(int rankNumber, const Models::InGameRankModel::Row& player, double gap) {
    setTexts(rankNumber, player);
    placeName(gap);
}

void RankIndicatorRowView::setTexts(int rankNumber, const Models::InGameRankModel::Row& player) {
    const auto look = player.isMe ? CellView::Status::Correct : CellView::Status::Opponent;
    rank_.setText(convertEnglishNumberToPersian(rankNumber));
    rank_.setColor(CellView::inkOf(ui, look, player.playerColor));
    square_.setPath(CellView::imageOf(ui, look, player.playerColor));
    square_.setSize(Size::square(rank_.height()));

    score_.setText(convertEnglishNumberToPersian(player.playerScore));
    score_.setRight(theme.rankIndicatorRectWidth / 2 - theme.rankIndicatorRowMargin);
    // Zero lifts the limit that the last placeName() set, so the constructor measures the name at
    // its full width.
    name_.setMaxWidth(0);
    name_.setText(player.playerName);
}

/// Its left edge stands the gap right of the rank's centre; a name too long for that room is cut short rather than
/// run into the tile or the score.
void RankIndicatorRowView::placeName(double gap) {
    const double from = std::max(rank_.x() + gap, square_.right() + nameGap);
    // The floor of 1 keeps a crowded row from asking for 0, which means no limit, or for a
    // negative width.
    name_.setMaxWidth(std::max(score_.left() - nameGap - from, 1.0));
    name_.setLeft(from);
}

} // namespace Views
