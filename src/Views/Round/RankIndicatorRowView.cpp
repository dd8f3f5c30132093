#include "Views/Round/RankIndicatorRowView.h"

#include "Utils/ToolBox/StringTools.h"
#include "Views/Round/CellView.h"

#include <algorithm>

namespace Views {
namespace {

constexpr double nameGap = 6;

} // namespace

RankIndicatorRowView::RankIndicatorRowView(const Context& context)
    : ParentView(context, {}, "rankRow"),
      square_(add<Image>({.path = CellView::imageOf(ui, CellView::Status::Correct, {}),
                          .at = {theme.rankIndicatorRowMargin - theme.rankIndicatorRectWidth / 2, 0}})),
      rank_(addText(square_.x())), name_(addText(0)), score_(addText(0)) {
    add<Rect>({.size = {theme.rankIndicatorRectWidth, theme.rankIndicatorRowHeight}});
}

Engine::Text& RankIndicatorRowView::addText(double x) {
    return add<Text>({.font = theme.fontSet.dinar, .size = theme.fontSizeSet.normal, .at = {x, 0}});
}

void RankIndicatorRowView::update(int rankNumber, const Models::InGameRankModel::Row& player) {
    const auto look = player.isMe ? CellView::Status::Correct : CellView::Status::Opponent;
    rank_.setText(convertEnglishNumberToPersian(rankNumber));
    rank_.setColor(CellView::inkOf(ui, look, player.playerColor));
    square_.setPath(CellView::imageOf(ui, look, player.playerColor));
    square_.setSize(Size::square(rank_.height()));

    score_.setText(convertEnglishNumberToPersian(player.playerScore));
    score_.setRight(theme.rankIndicatorRectWidth / 2 - theme.rankIndicatorRowMargin);

    // In the middle of the row for as long as it fits there, so that the names form a column.
    const double from = square_.right() + nameGap;
    const double to = score_.left() - nameGap;
    name_.setMaxWidth(std::max(to - from, 1.0));
    name_.setText(player.playerName);
    name_.setX(std::min(std::max(0.0, from + name_.width() / 2), to - name_.width() / 2));
}

} // namespace Views
