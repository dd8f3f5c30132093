#pragma once

#include "Components/UIComponents/TimerComponent.h"

namespace Models {
class InGameRankModel;
struct PlayerModel;
} // namespace Models

namespace Views {

class GameSceneLabel;

/// The bar above the board: the avatar, the round's clock, the player's gold and the rank window. Its position is its
/// centre. With no time left it raises Game_Time_Finished while it is being made.
class GameSceneHeaderView : public ParentView {
public:
    struct Params {
        const Models::PlayerModel& mainPlayer;
        const Models::InGameRankModel& rankModel;
        std::optional<std::chrono::sys_seconds> createdAt; ///< On the server's clock. Absent, the round starts now.
        std::chrono::seconds gameDuration = Constants::Default_Game_Time;
        Point at;
    };

    GameSceneHeaderView(const Context& context, const Params& params);

    /// Runs the clock out.
    void resetTimer() { clock_->runOut(); }

private:
    DisplayObject& buildAvatar(const Engine::Box& bar);
    DisplayObject& buildRankWindow(const Engine::Box& bar, const Params& params);
    GameSceneLabel& buildGoldLabel(int gold);
    GameSceneLabel& buildClock(const Params& params);

    Components::UIComponents::TimerComponent* clock_ = nullptr;
    bool mustShowActivityIndicator_ = true;
};

} // namespace Views
