/*
 * Sets two word tables side by side above a confirm button. buildList fixes a table's height on
 * the page and returns it, so that the constructor can put it on its side of the middle. A touch
 * on a row's icon passes the word on to the word manager, which is held by reference and must
 * outlive this view.
 */
#include "Views/Result/GameResultWordsView.h"

#include "Components/UIComponents/ButtonComponent.h"
#include "Components/UIComponents/TableComponent.h"
#include "Managers/WordManager.h"
#include "Utils/ToolBox/TableTools.h"

namespace Views {
namespace {

using namespace Components::UIComponents;

constexpr double rowHeight = 30;
constexpr double listGap = 12;

} // namespace

GameResultWordsView::GameResultWordsView(const Context& context, const Params& params)
    : ParentView(context), words_(params.words) {
    add<Image>({.path = paths.ResultView_Folder + "wordsBackground.png", .size = ui.screen()});
    add<Image>({.path = paths.ResultView_Folder + "wordsTitle.png",
                .size = {theme.gameResultWordsViewTitleWidth, theme.gameResultWordsViewTitleHeight},
                .at = {0, heightAt(theme.waitingSceneTitleYRatio)}});
    // x = 0 is the middle of the page: this table ends 6 to the left of it and the next starts 6
    // to the right, which makes the gap of 12.
    buildList("playerWords", "کلمات شما", params.result.playerWordsRankingData).setRight(-listGap / 2);
    buildList("allWords", "کلمات یافته شده", params.result.allWordsRankingData).setLeft(listGap / 2);
    add<ButtonComponent>(ui, {.id = "confirmButton",
                              .imageName = paths.ResultView_Folder + "confirmButton.png",
                              .size = {theme.gameResultWordsViewButtonWidth, theme.gameResultWordsViewButtonHeight},
                              .at = {0, heightAt(theme.waitingSceneButtonYRatio)},
                              .onRelease = params.onConfirm});
}

Engine::DisplayObject& GameResultWordsView::buildList(const std::string& listId, const std::string& header,
                                                      const WordList& list) {
    using Word = WordList::value_type;
    // Nine rows need 270. If the ratio were 0.5, a screen 540 high would just take them, and a
    // lower one would show eight.
    const bool hasRoomForNine = 9 * rowHeight <= ui.screen().height * theme.gameResultWordsViewHeightRatio;
    auto& table = add<TableComponent>(
        ui, {.id = listId,
             .data = Utils::ToolBox::TableTools::getTableColumnsData(list, &Word::text, &Word::score),
             .header = header,
             .width = 0.32 * ui.screen().width,
             .numberOfVisibleRows = hasRoomForNine ? 9 : 8,
             .rowHeight = rowHeight,
             .backHeight = rowHeight,
             .categoryBackgroundImage = paths.ResultView_Folder + "categoryBackground.png",
             .rowBackgroundImage = paths.ResultView_Folder + "rowBackground.png",
             .icon = paths.Buttons_Folder + "questionButton.png",
             .onIconTouched = [this](const TouchEvent&, const std::string& word) { words_.getMeaning(word); }});
    // Heights count from the middle of the screen, so 0.25 is a quarter of the way down: -150 on a
    // screen 600 high.
    table.setTop(heightAt(0.25));
    return table;
}

} // namespace Views
