/*
 * Lays out the header with the level and rank on the left, the gold right of the centre and the
 * restore button at the right end, then fills in the player's values. buildLevelAndRank and
 * buildGold store pointers to the labels and the bar, so both must run before updateValues, which
 * dereferences them. The player is held by reference and must outlive the header; each refresh
 * reads the values of that moment. A gold event refreshes the gold label alone, while the rest
 * waits for the next updateValues.
 */
#include "Views/MainMenu/MainMenuSceneHeader.h"

#include "Components/UIComponents/ButtonComponent.h"
#include "Components/UIComponents/ProgressBarComponent.h"
#include "Data/Definitions/EventData.h"
#include "Engine/Scenes/SceneManager.h"
#include "Libs/FlurryLibrary.h"
#include "Managers/Routes.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/StringTools.h"
#include "Views/FitText.h"

namespace Views {
namespace {

using Components::UIComponents::ButtonComponent;
using Components::UIComponents::ProgressBarComponent;

constexpr double topMargin = 15;
constexpr double sideMargin = 10;
constexpr double barInset = 10;

/// A long number shrinks to its room, and is cut short only when that is not enough.
void fit(Engine::Text& label, std::string text, double fontSize, double room) {
    label.setText(std::move(text));
    // The labels are reused, so each starts again from its full size. Otherwise one that had
    // shrunk for a long number would stay small for a short one.
    label.setFontSize(fontSize);
    fitText(label, room);
}

} // namespace

// The y is that of the strip's middle: with a height of 60 it is 15 + 30 = 45, which leaves the
// top margin of 15 free.
MainMenuSceneHeader::MainMenuSceneHeader(const Context& context, const Params& params)
    : ParentView(context, {context.screen().width / 2, topMargin + context.theme.mainMenuSceneHeightRatio / 2},
                 "header"),
      mainPlayer_(params.mainPlayer), analytics_(params.analytics) {
    const double widthRatio = params.widthRatio.value_or(theme.mainMenuSceneHeaderWidthRatio);
    auto& backGround = add<Rect>({.size = {ui.screen().width * widthRatio, theme.mainMenuSceneHeightRatio},
                                  .fill = theme.mainMenuSceneTitleBarBackground});
    // The rectangle is there to be measured: its edges place the left group and the restore
    // button.
    backGround.setVisible(false);

    buildLevelAndRank(backGround.left() + sideMargin);
    buildGold();
    buildRestoreButton(backGround.right() - sideMargin);
    updateValues();
    // The listener ends with the view's scope, which is why it may capture this.
    scope.on<EventData::Update_Gold>([this] { updateGold(); });
}

void MainMenuSceneHeader::buildLevelAndRank(double leftEdge) {
    const Size frame{theme.mainMenuSceneRankWidthRatio, theme.mainMenuSceneRankHeightRatio};
    const Size rankFrame{frame.width, frame.height * 1.1};
    // The frames begin a quarter of the seal's side from its centre, so the seal hides a strip as
    // wide as that quarter. With a seal of 56 and a frame of 120, frameX is 14 + 60 = 74, the
    // frame runs from 14 to 134 and the seal ends at 28. The middle of the rest is 81, and labelX
    // is 74 + 7 - 2 = 79.
    const double frameX = sealSide() / 4 + frame.width / 2;
    // The seal covers the frames' left ends, so what they show stands in the middle of the rest.
    const double labelX = frameX + sealSide() / 8 - 2;
    // The group's origin is the seal's centre, so the seal's left side touches leftEdge.
    auto& group = add<Group>(Point{leftEdge + sealSide() / 2, 0});

    const auto& xpFrame = group.add<Image>(
        {.path = paths.MainMenuScene_Folder + "levelFrameR.png", .size = frame, .at = {frameX, -frame.height / 2}});
    progressBar_ = &group.add<ProgressBarComponent>(ui, {.id = "mainMenuProgressBar",
                                                         .size = {frame.width - barInset, frame.height - barInset},
                                                         .at = xpFrame.position(),
                                                         .alpha = 1,
                                                         .borderColor = theme.progressBarBorder,
                                                         .initialBarColor = theme.progressBarInitialBarColor});

    // The level's frame ends at y 0 and this one begins at 1, which keeps them one unit apart.
    const double rankY = rankFrame.height / 2 + 1;
    group.add<Image>({.path = paths.MainMenuScene_Folder + "rankFrame.png", .size = rankFrame, .at = {frameX, rankY}});
    rankLabel_ = &group.add<Text>({.font = theme.fontSet.normal, .at = {labelX, rankY}});

    // Added after the frames, so that it is drawn over their left ends, and before the level's
    // text, which lies on it.
    group.add<Image>({.path = paths.MainMenuScene_Folder + "levelFrameC.png", .size = Size::square(sealSide())});
    playerLevelText_ = &group.add<Text>({.font = theme.fontSet.dinar});

    // One area takes the touches for the seal and both frames. With a seal of 56 and a frame of
    // 120 it runs from -28 to 148, past the frames' end at 134.
    auto& touchArea = group.add<Rect>({.size = {frame.width + sealSide(), sealSide()}, .at = {frame.width / 2, 0}});
    touchArea.id = "rankButton";
    touchArea.onTouchEnded([this] { openRankings(); });
}

void MainMenuSceneHeader::buildGold() {
    // updateGold repeats this factor of 3 to find the label's room, so the two must change
    // together.
    const Size frame{3 * theme.mainMenuSceneGoldIndicatorHeightRatio, theme.mainMenuSceneGoldIndicatorHeightRatio};
    auto& group = add<Group>(Point{frame.width / 3, 0});
    group.add<Image>({.path = paths.MainMenuScene_Folder + "levelFrameR.png", .size = frame});
    group.add<Image>({.path = paths.Commons_Folder + "Coin.png",
                      .size = Size::square(theme.mainMenuSceneHeaderCoinSize),
                      .at = {-frame.width / 2, 0}});
    goldLabel_ = &group.add<Text>({.font = theme.fontSet.normal, .at = {3, 0}});
    goldLabel_->id = "goldLabel";
}

void MainMenuSceneHeader::buildRestoreButton(double rightEdge) {
    // The overlay may outlive a header, so its way back holds on to the scene manager alone.
    const auto openRestore = [&scenes = runtime().scenes()] {
        const auto reloadGame = [&scenes] { scenes.gotoScene(Scenes::LoadingScene{}); };
        scenes.showOverlay(Scenes::MobileNumberVerificationOverlay{.completionCallback = reloadGame});
    };
    add<ButtonComponent>(ui, {.id = "settingsButton",
                              .imageName = paths.MainMenuScene_Folder + "restore.png",
                              .size = Size::square(theme.mainMenuSceneHeightRatio),
                              .onRelease = openRestore})
        .setRight(rightEdge);
}

void MainMenuSceneHeader::updateValues() {
    const std::string rank = mainPlayer_.rank ? convertEnglishNumberToPersian(*mainPlayer_.rank) : " -";
    fit(*playerLevelText_, convertEnglishNumberToPersian(mainPlayer_.level), theme.fontSizeSet.big, sealSide() * 0.58);
    // The room is the part of the frame that the seal leaves free, less 6: for a frame of 120 and
    // a seal of 56, 120 - 14 - 6 = 100.
    fit(*rankLabel_, " رتبه‌ی" + rank, theme.fontSizeSet.small,
        theme.mainMenuSceneRankWidthRatio - sealSide() / 4 - 6);
    progressBar_->setValue(mainPlayer_.getLevelProgressPercentage());
    updateGold();
}

void MainMenuSceneHeader::updateGold() {
    // The coin is centred on the frame's left end, so half of it lies over the frame. With a
    // height of 30 and a coin of 32 the room is 90 - 32 + 4 = 62; around the label's x of 3 that
    // begins at -28, one unit clear of the coin's edge at -29.
    const double room = 3 * theme.mainMenuSceneGoldIndicatorHeightRatio - theme.mainMenuSceneHeaderCoinSize + 4;
    fit(*goldLabel_, convertEnglishNumberToPersian(mainPlayer_.gold), theme.fontSizeSet.small, room);
}

void MainMenuSceneHeader::openRankings() {
    analytics_.logEvent("Rank Button Touched");
    // The indicator goes up before the scene change is asked for, and this method leaves it on.
    runtime().setActivityIndicator(true);
    runtime().scenes().gotoScene(Scenes::RankingScene{});
}

} // namespace Views
