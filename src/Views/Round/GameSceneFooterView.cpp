/*
 * Lays out the submit key and up to two boosters along the bar, then lets the round's events drive
 * them. The boosters must be built before listen runs, because the hint key's shaking is connected
 * only if that key exists by then. Later access to a booster goes through find, whose null for one
 * that the round does not offer makes the callers do nothing.
 */
#include "Views/Round/GameSceneFooterView.h"

#include "Data/Definitions/RoundEventData.h"
#include "Views/Round/BoosterView.h"

#include <utility>

namespace Views {
namespace {

using Models::BoostModel;

constexpr double topPadding = 4;

} // namespace

GameSceneFooterView::GameSceneFooterView(const Context& context, const Params& params)
    : ParentView(context, params.at, "footer") {
    const Engine::Box bar = add<Image>({.path = paths.Game_Scene_Folder + "footer.png",
                                        .size = {ui.screen().width, theme.gameSceneFooterHeight}})
                                .bounds();
    // The distance of the outer keys from the middle. A bar 400 wide, a diameter of 60 and a
    // margin of 10 give 200 - 30 - 10 = 160, so the submit key stands at 160 and the score booster
    // at -160.
    const double side = bar.right - theme.roundButtonDiameter / 2 - theme.roundButtonSideMargin;
    const double keysY = bar.top + topPadding + theme.gameSceneButtonHeight / 2;
    buildCheckButton({side, keysY}, params.submit);
    buildBooster(params, BoostModel::scoreBoostId, "boostScore", {-side, keysY});
    buildBooster(params, BoostModel::hintBoostId, "boostHint", {0, keysY});
    listen();
}

void GameSceneFooterView::buildCheckButton(Point at, Action submit) {
    const auto onRelease = [this, submit = std::move(submit)] {
        // The selection is submitted before the tutorial goes on. On a press that the tutorial has
        // not asked for, answer gives an empty function, and calling that would throw, hence the
        // test.
        submit();
        checkButton_->stopTouchEffect();
        if (const Action tutorialCallback = checkPrompt_.answer())
            tutorialCallback();
    };
    checkButton_ = &add<ButtonComponent>(
        ui, {.id = "checkButton",
             .imageSet = {paths.Buttons_Folder + "confirmButtonOff.png", paths.Buttons_Folder + "confirmButtonOn.png"},
             .size = {theme.gameSceneButtonWidth, theme.gameSceneButtonHeight},
             .at = at,
             .onRelease = onRelease});
    // Needs checkButton_, so it follows the assignment. The key starts dimmed and disabled until
    // Met_Minimum_Required_Word_Letter arrives.
    showCheckButton(false);
}

/// The name becomes part of a path, so it is ours and not the one that the server sent.
void GameSceneFooterView::buildBooster(const Params& params, int boosterId, std::string name, Point at) {
    const auto offered = params.boosters.find(boosterId);
    // A booster that is not offered leaves its place empty, and the others stay where they are.
    if (offered == params.boosters.end())
        return;
    boosterButtons_[boosterId] =
        &add<BoosterView>(ui, {.booster = {.id = boosterId, .cost = offered->second.cost, .name = std::move(name)},
                               .at = at,
                               .callbackFunction = params.requestBoost});
}

void GameSceneFooterView::listen() {
    using namespace EventData;
    scope.on<Met_Minimum_Required_Word_Letter>([this] { showCheckButton(true); });
    scope.on<Remove_Word_From_Footer>([this] { showCheckButton(false); });
    scope.listen([this](const Set_Enable_Boost_Button& event) {
        if (BoosterView* booster = find(event.boosterId)) {
            booster->setEnabledButton(event.isEnabled);
            runtime().dispatch(New_Cell_Get_Touched{});
        }
    });
    // Both listeners keep this pointer, so they rely on the booster's view staying in the footer
    // as long as they listen.
    if (BoosterView* hint = find(BoostModel::hintBoostId)) {
        scope.on<Shake_Hint_Button>([hint] { hint->button.shake(); });
        scope.on<Stop_Shaking_Hint_Button>([hint] { hint->button.stopShaking(); });
    }
}

void GameSceneFooterView::showCheckButton(bool isReady) {
    // The images count from 1, in the order of imageSet: 1 is the key switched off, 2 switched on.
    checkButton_->updateImage(isReady ? 2 : 1);
    checkButton_->setEnabled(isReady);
    checkButton_->setAlpha(isReady ? 1 : 0.2);
    // Stopped in both cases, so a repeated ready event starts the effect afresh and a removed word
    // leaves none running.
    checkButton_->stopTouchEffect();
    if (isReady)
        checkButton_->simulateTouchEffect(true);
}

BoosterView* GameSceneFooterView::find(int boosterId) const {
    const auto found = boosterButtons_.find(boosterId);
    return found == boosterButtons_.end() ? nullptr : found->second;
}

void GameSceneFooterView::setButtonsEnabled(std::string_view name, bool isEnabled) {
    if (name == checkButton_->id)
        checkButton_->setEnabled(isEnabled);
}

void GameSceneFooterView::setBoosterEnabled(int boosterId, bool isEnabled) {
    if (BoosterView* booster = find(boosterId)) {
        booster->setButtonEnabled(isEnabled);
        booster->setVisible(isEnabled);
    }
}

void GameSceneFooterView::pointAtCheckButton(Action tutorialCallback) {
    checkPrompt_.callback = std::move(tutorialCallback);
    checkPrompt_.pointAt(ui, *checkButton_);
}

void GameSceneFooterView::pointAtBoostButton(Action tutorialCallback) {
    if (BoosterView* booster = find(BoostModel::scoreBoostId)) {
        booster->setTutorialCallback(std::move(tutorialCallback));
        booster->pointAtButton();
    }
}

} // namespace Views
