/*
 * Lays out the bar above the board from its edges inward: avatar on the left, rank window on the
 * right, gold and clock between them. The order matters, since each later placement reads the
 * edges of parts already placed. From then on events drive it: Update_Gold rewrites the gold, and
 * Game_Resumed takes the time spent away off the clock.
 */
#include "Views/Round/GameSceneHeaderView.h"

#include "Components/UIComponents/RankIndicatorComponent.h"
#include "Components/UIComponents/ThemedWidgets.h"
#include "Data/Definitions/RoundEventData.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/StringTools.h"
#include "Utils/ToolBox/TimeTools.h"
#include "Views/Round/GameSceneLabel.h"

#include <algorithm>

namespace Views {
namespace {

constexpr double gap = 5;

} // namespace

GameSceneHeaderView::GameSceneHeaderView(const Context& context, const Params& params)
    : ParentView(context, params.at, "header") {
    const Engine::Box bar = add<Image>({.path = paths.Game_Scene_Folder + "header.png",
                                        .size = {ui.screen().width, theme.gameSceneHeaderHeight}})
                                .bounds();
    const DisplayObject& avatar = buildAvatar(bar);
    const DisplayObject& rankWindow = buildRankWindow(bar, params);

    GameSceneLabel& gold = buildGoldLabel(params.mainPlayer.gold);
    // Midway between the two, less 2: an avatar that ends at -100 and a window that starts at 60
    // put it at -22.
    gold.setX((avatar.right() + rankWindow.left()) / 2 - 2);
    gold.setBottom(avatar.bottom());

    GameSceneLabel& clock = buildClock(params);
    clock.setX(gold.x());
    clock.setBottom(gold.top() - gap);
    clock_->show(theme.gameSceneFontColor, theme.fontSizeSet.medium);
}

Engine::DisplayObject& GameSceneHeaderView::buildAvatar(const Engine::Box& bar) {
    auto& avatar = Components::UIComponents::addAvatar(*this, ui, theme.gameSceneProfileBackGroundSize, {0, -gap / 2});
    avatar.setLeft(bar.left + gap);
    return avatar;
}

Engine::DisplayObject& GameSceneHeaderView::buildRankWindow(const Engine::Box& bar, const Params& params) {
    auto& window = add<Components::UIComponents::RankIndicatorComponent>(ui, params.rankModel, params.mainPlayer.id);
    // Half the height left over, less the gap, serves as the margin at the right as well as at the
    // top. A bar of 100 and a window of 70 give 10. The window must be at least 10 lower than the
    // bar, or the margin turns negative and it sticks out.
    const double margin = (bar.height() - window.height()) / 2 - gap;
    window.setRight(bar.right - margin);
    window.setTop(bar.top + margin);
    return window;
}

GameSceneLabel& GameSceneHeaderView::buildGoldLabel(int gold) {
    auto& label = add<GameSceneLabel>(ui, {.id = "gold", .value = convertEnglishNumberToPersian(gold)});
    scope.listen([&label](const EventData::Update_Gold& event) {
        label.updateValue(convertEnglishNumberToPersian(event.value));
    });
    return label;
}

GameSceneLabel& GameSceneHeaderView::buildClock(const Params& params) {
    // Without a start time the clock gets the whole duration.
    auto remaining = params.gameDuration;
    if (params.createdAt) {
        // A start that lies in the future cannot make the round longer than it is.
        remaining =
            std::min(remaining, Utils::ToolBox::TimeTools::getRemianingTime(
                                    params.mainPlayer, runtime().services().clock, *params.createdAt, remaining));
    }

    auto& label = add<GameSceneLabel>(ui, {.id = "clock", .icon = "gameSceneTimer.png", .iconSize = {25, 28}});
    // The flag is read when the timer calls back, not when the clock is made, so the event carries
    // what the latest Game_Resumed brought.
    clock_ = &label.add<Components::UIComponents::TimerComponent>(ui, remaining, [this] {
        runtime().dispatch(EventData::Game_Time_Finished{.mustShowActivityIndicator = mustShowActivityIndicator_});
    });
    clock_->setPosition(label.valuePosition());

    scope.listen([this](const EventData::Game_Resumed& event) {
        // Set before the clock is changed, so that if the update finds the time used up, the event
        // already carries the new flag.
        mustShowActivityIndicator_ = event.mustShowActivityIndicator;
        clock_->decreaseSecondsValue(event.suspendTime);
        clock_->update();
    });
    return label;
}

} // namespace Views
