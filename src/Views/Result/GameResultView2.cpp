#include "Views/Result/GameResultView2.h"

#include "Components/UIComponents/BulletIndicatorComponent.h"
#include "Engine/Scenes/SceneManager.h"
#include "Managers/Routes.h"
#include "Views/Result/GameResultTopView.h"
#include "Views/Result/GameResultWordsView.h"

#include <cmath>

namespace Views {

using Components::UIComponents::BulletIndicatorComponent;

GameResultView2::GameResultView2(const Context& context, const Params& params)
    : ParentView(context, params.at, "result") {
    const Size size{theme.resultViewWidth, theme.resultViewHeight};
    // The page that waits beside the screen must neither widen the view nor show in the bars of a wide window.
    setClip(Engine::Box::centered(size));
    add<Rect>({.size = size, .fill = theme.resultViewBGColor}).swallowTouches();
    add<Image>({.path = paths.Commons_Folder + "background.png", .size = size, .fit = Engine::Picture::Fit::Cover});

    const auto onConfirm = [this] { leave(); };
    playersStatus_ =
        add<GameResultTopView>(ui, {.result = params.result, .mainPlayer = params.mainPlayer, .onConfirm = onConfirm});
    wordsPage_ = add<GameResultWordsView>(ui, {.result = params.result, .words = params.words, .onConfirm = onConfirm});
    wordsPage_->setX(size.width);
    wordsPage_->setAlpha(0);
    bullets_ = add<BulletIndicatorComponent>(
        ui, {.numberOfCircles = 2, .at = {0, (size.height - theme.resultViewFooterHeight) / 2}});
    buildSwipeArea();
}

/// It lies in front of the pages but keeps nothing from them: a button holds on to its touch, and a list to one that
/// goes up or down.
void GameResultView2::buildSwipeArea() {
    const double footer = theme.resultViewFooterHeight;
    auto& area = add<Rect>({.size = {theme.resultViewWidth, theme.resultViewHeight - footer}, .at = {0, -footer / 2}});
    area.onTouch = [this, &area](const TouchEvent& touch) {
        const double distance = touch.travel().x;
        if (touch.isOver() && std::abs(distance) > ui.screen().width / 5)
            showPage(distance < 0 ? 2 : 1);
        else if (touch.hasStrayed())
            area.takeFocus();
        return false;
    };
}

void GameResultView2::showPage(int number) {
    const auto slide = [this, number](DisplayObject& page, int pageNumber) {
        page.cancelTransitions();
        page.animate({.time = 240ms,
                      .x = (pageNumber - number) * theme.resultViewWidth,
                      .alpha = pageNumber == number ? 1.0 : 0.0});
    };
    slide(*playersStatus_, 1);
    slide(*wordsPage_, 2);
    bullets_->setActive(number);
}

void GameResultView2::leave() {
    runtime().scenes().gotoScene(Scenes::MainMenuScene{.params = {{.returningFromGameResult = true}}});
}

} // namespace Views
