/*
 * Draws a fixed frame in create() and fills it anew on each visit. show() turns the route's
 * lottery records into models, from which buildList() makes the cards and startFooter() takes the
 * place and the end time. The list and the footer's timer belong to the visit, whereas the footer
 * itself stays with the scene, so hide() has to clear it.
 */
#include "Scenes/SceneClasses/LotterySceneClass.h"

#include "Engine/Widgets/ScrollView.h"
#include "Views/Lottery/LotteryRemainingTimeView.h"
#include "Views/Lottery/LotteryRowView.h"

namespace Scenes::SceneClasses {
namespace {

using Models::LotteryModel;

/// The field of the first lottery that has it.
template <class Value>
std::optional<Value> firstGiven(const std::vector<LotteryModel>& lotteries, std::optional<Value> LotteryModel::*field) {
    // Each call searches on its own, so two fields may come from different lotteries: if the first
    // has a location but no end time and the second has both, the footer shows the first one's
    // location with the second one's end time. An empty list gives nullopt.
    for (const LotteryModel& lottery : lotteries) {
        if (lottery.*field)
            return lottery.*field;
    }
    return std::nullopt;
}

} // namespace

void LotterySceneClass::create() {
    addBackground(paths.LotteryScene_Folder + "background.png");
    buildHeader();
    auto& bar = add<Image>({.path = paths.LotteryScene_Folder + "footer.png",
                            .size = {theme.lotterySceneFooterWidth, theme.lotterySceneFooterHeight},
                            .at = ui.screen().center()});
    bar.setBottom(ui.screen().height);
    // The bar has to be at the bottom edge before its position is read, since the footer view is
    // placed on that point.
    footer_ = &add<Views::LotteryRemainingTimeView>(ui, bar.position());
}

void LotterySceneClass::show(Phase phase) {
    if (phase != Phase::Did)
        return;
    const auto& records = params<Route>().lotteriesData;
    const std::vector<LotteryModel> lotteries(records.begin(), records.end());
    buildList(lotteries);
    startFooter(lotteries);
}

void LotterySceneClass::hide(Phase phase) {
    if (phase == Phase::Will)
        footer_->clear();
}

void LotterySceneClass::buildHeader() {
    constexpr double margin = 10;
    auto& header = add<Image>({.path = paths.LotteryScene_Folder + "header.png",
                               .size = {theme.lotterySceneHeaderWidth, theme.lotterySceneHeaderHeight},
                               .at = ui.screen().center()});
    header.setTop(0);
    const auto addKey = [&](const std::string& keyId) -> ButtonComponent& {
        // The header's y is its centre, read after its top was set to 0: a header 60 high gives
        // 30, which the theme's ratio then scales. The x of 0 is provisional, as each caller
        // aligns its own edge.
        return add<ButtonComponent>(ui, {.id = keyId,
                                         .imageName = paths.LotteryScene_Folder + keyId + ".png",
                                         .size = {theme.lotterySceneButtonWidth, theme.lotterySceneButtonHeight},
                                         .at = {0, header.y() * theme.lotterySceneHeaderHeightRatio}});
    };
    ButtonComponent& back = addKey("backButton");
    back.setLeft(margin);
    back.onRelease = [this] { scenes().gotoScene(MainMenuScene{}); };
    addKey("helpButton").setRight(ui.screen().width - margin);
}

void LotterySceneClass::buildList(const std::vector<LotteryModel>& lotteries) {
    const Size window{ui.screen().width, ui.screen().height * theme.lotterySceneScrollerHeightRatio};
    auto& scroller = visit.keep(add<Engine::ScrollView>(
        {.size = window, .at = ui.centeredAt(theme.lotterySceneScrollerYRatio), .scrolling = {.isHorizontal = false}}));
    scroller.id = "lotteryScroller";

    const double pitch = theme.lotteryRowBackgroundHeight + theme.lotterySceneRowGap;
    double top = 0;
    for (const LotteryModel& lottery : lotteries) {
        // Each card is centred in a slot of its height plus the gap. With a height of 100 and a
        // gap of 10 the centres lie at 55 and 165, and two cards leave top at 220, which becomes
        // the scroll height. No cards leave it at 0.
        scroller.content().add<Views::LotteryRowView>(ui, lottery).setPosition(window.width / 2, top + pitch / 2);
        top += pitch;
    }
    scroller.setScrollSize({window.width, top});
}

void LotterySceneClass::startFooter(const std::vector<LotteryModel>& lotteries) {
    footer_->setLocation(firstGiven(lotteries, &LotteryModel::locationDescription).value_or(""));
    footer_->startSwitching();
    // Without an end time it must not go on showing the last visit's.
    const auto endAt = firstGiven(lotteries, &LotteryModel::endAt);
    footer_->setTime(endAt.value_or(0s));
    // The end time is captured by value, because the models it came from are gone once show()
    // returns.
    if (endAt)
        visit.every(1000ms, [this, endAt] { footer_->setTime(*endAt); });
}

} // namespace Scenes::SceneClasses
