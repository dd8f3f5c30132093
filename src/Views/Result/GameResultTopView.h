#pragma once

#include "Data/Definitions/RoundEventData.h"
#include "Views/ParentView.h"

namespace Engine {
class ProgressView;
}
namespace Models {
struct PlayerModel;
}

namespace Views {

/// The result's first page: the player's place, level and experience, and the round's rank table.
class GameResultTopView : public ParentView {
public:
    struct Params {
        const EventData::Game_Finished& result;
        const Models::PlayerModel& mainPlayer;
        std::function<void()> onConfirm;
    };

    GameResultTopView(const Context& context, const Params& params);

private:
    void buildRibbon(std::optional<int> place);
    Engine::ProgressView& buildLevel(const Models::PlayerModel& player, double top);
    void animateProgress(Engine::ProgressView& bar, int oldPercentage, int newPercentage);
};

} // namespace Views
