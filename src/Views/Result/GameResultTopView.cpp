/*
 * Builds the page from the top down, placing the level under the avatar and the rank table between
 * the experience bar and the confirm button. The bar waits for Show_ResultView_Progress_Animation
 * and only then runs from the old percentage to the new one.
 */
#include "Views/Result/GameResultTopView.h"

#include "Components/UIComponents/ButtonComponent.h"
#include "Components/UIComponents/ThemedWidgets.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/StringTools.h"
#include "Views/ParticleEffectView.h"
#include "Views/Result/GameResultRankView.h"

namespace Views {
namespace {

using namespace Components::UIComponents;

constexpr int ribbonCount = 5;

} // namespace

GameResultTopView::GameResultTopView(const Context& context, const Params& params) : ParentView(context) {
    const double height = ui.screen().height;
    add<Image>({.path = paths.ResultView_Folder + "resultRankingBackground.png", .size = ui.screen()});
    buildRibbon(params.result.playerRankNumber);
    const auto& avatar = addAvatar(*this, ui, 0.1 * height, {0, -0.24 * height});
    const auto& bar = buildLevel(params.mainPlayer, avatar.bottom());
    const auto& confirm = add<ButtonComponent>(ui, {.id = "backButton",
                                                    .imageName = paths.ResultView_Folder + "confirmButton.png",
                                                    .size = {85, 49},
                                                    .at = {0, 0.33 * height},
                                                    .onRelease = params.onConfirm});

    // The button has to exist before the table, because its top edge and the bar's bottom edge
    // give the table its room.
    auto& table = add<GameResultRankView>(ui, params.result.playersRankingData.rows(), confirm.top() - bar.bottom());
    // A quarter of the spare height goes above the table: a gap of 300 around a table of 260
    // leaves 10 above and 30 below.
    table.setTop(bar.bottom() + (confirm.top() - bar.bottom() - table.bounds().height()) / 4);

    add<ParticleEffectView>(ui, {.path = paths.Effects_Folder + "fireworks.json", .at = avatar.position()});
}

void GameResultTopView::buildRibbon(std::optional<int> place) {
    // The place becomes part of the image's name, so a missing place or one outside 1 to 5 gets no
    // ribbon; place 3 takes title3.png.
    if (!place || *place < 1 || *place > ribbonCount)
        return;
    add<Image>({.path = paths.ResultView_Folder + "title" + std::to_string(*place) + ".png",
                .size = {theme.topPartOfResultViewRibbonWidth, theme.topPartOfResultViewRibbonHeight},
                .at = {0, -0.36 * ui.screen().height}});
}

Engine::ProgressView& GameResultTopView::buildLevel(const Models::PlayerModel& player, double top) {
    auto& label = add<Text>({.text = "سطح " + convertEnglishNumberToPersian(player.level),
                             .font = theme.fontSet.normal,
                             .size = theme.fontSizeSet.normal,
                             .color = theme.tableFontColor});
    label.setTop(top + 2);

    auto& bar = addProgressView(*this, ui, {0.8 * ui.screen().width, 25}, {});
    bar.id = "experienceBar";
    bar.setTop(label.bottom());
    // Both percentages are worked out here and captured by value, so the player's data need not
    // live until the event comes. The bar is captured by reference and has to be there when it
    // does.
    scope.on<EventData::Show_ResultView_Progress_Animation>(
        [this, &bar, before = Models::PlayerModel::getLevelProgressPercentage(player.oldLevel, player.oldXP),
         after = player.getLevelProgressPercentage()] { animateProgress(bar, before, after); });
    return bar;
}

void GameResultTopView::animateProgress(Engine::ProgressView& bar, int oldPercentage, int newPercentage) {
    bar.setProgress(oldPercentage / 100.0);
    // A bar that ends lower has run over into the next level.
    const auto stops = newPercentage < oldPercentage ? std::vector{100, 0, newPercentage} : std::vector{newPercentage};
    Engine::Duration delay{};
    // Going from 80 to 30, the bar is set to 100 after 50 ms, to 0 after 100 ms and to 30 after
    // 150 ms. Going from 30 to 80 takes one step, after 50 ms.
    for (const int percentage : stops)
        scope.after(delay += 50ms, [&bar, percentage] { bar.setProgress(percentage / 100.0); });
}

} // namespace Views
