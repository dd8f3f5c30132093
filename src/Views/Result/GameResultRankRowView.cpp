/*
 * Lays out one row of the rank table from its own middle: the medal or place number at the right,
 * the cup at the left, the score beside the cup and the name in the gap that is left. The name
 * comes last because its room depends on where the score ends.
 */
#include "Views/Result/GameResultRankRowView.h"

#include "Utils/ToolBox/StringTools.h"

namespace Views {
namespace {

constexpr double margin = 10;

} // namespace

GameResultRankRowView::GameResultRankRowView(const Context& context, const Params& params)
    : ParentView(context, params.at) {
    const Size size{theme.topPartOfResultViewRowWidth, theme.topPartOfResultViewRowHight};
    const auto addText = [&](std::string text) -> Text& {
        return add<Text>({.text = std::move(text),
                          .font = params.row.isMe ? theme.fontSet.bold : theme.fontSet.normal,
                          .size = theme.fontSizeSet.normal,
                          .color = theme.resultViewFontColor});
    };
    // The game's font has one weight, so the own row needs a look of its own to be found.
    add<Image>({.path = paths.ResultView_Folder + (params.row.isMe ? "ownRowBackground.png" : "rowBackground.png"),
                .size = size});

    const double medalSize = theme.resultViewRankImageSize;
    // x runs from the middle of the row, so the right edge is half the width: 300 wide with a
    // medal of 30 puts the medal's left edge at 150 - 10 - 30 = 110.
    const double medalLeft = size.width / 2 - margin - medalSize;
    const Point medalCenter{medalLeft + medalSize / 2, 0};
    if (params.imageData.empty())
        addText(convertEnglishNumberToPersian(params.rank)).setPosition(medalCenter);
    else
        add<Image>({.path = params.imageData, .size = Size::square(medalSize), .at = medalCenter});

    auto& cup = add<Image>({.path = paths.ResultView_Folder + "Cup.png", .size = {20, 21.6}});
    cup.setLeft(margin - size.width / 2);
    Text& score = addText(convertEnglishNumberToPersian(params.row.playerScore));
    score.setLeft(cup.right() + 5);

    Text& name = addText(params.row.playerName);
    // A longer score takes room from the name, which keeps one margin free on either side.
    name.setMaxWidth(medalLeft - score.right() - 2 * margin);
    name.setRight(medalLeft - margin);
}

} // namespace Views
