#pragma once

#include "Data/Definitions/RoundEventData.h"
#include "Views/ParentView.h"

namespace Components::UIComponents {
class BulletIndicatorComponent;
}
namespace Managers {
class WordManager;
}
namespace Models {
struct PlayerModel;
}

namespace Views {

/// A round's result, as large as the screen and centred on its position: the ranks and the words, on two pages that
/// the player swipes between.
class GameResultView2 : public ParentView {
public:
    struct Params {
        const EventData::Game_Finished& result;
        const Models::PlayerModel& mainPlayer;
        Managers::WordManager& words;
        Point at;
    };

    GameResultView2(const Context& context, const Params& params);

private:
    void buildSwipeArea();
    void showPage(int number);
    void leave();

    Weak<DisplayObject> playersStatus_;
    Weak<DisplayObject> wordsPage_;
    Weak<Components::UIComponents::BulletIndicatorComponent> bullets_;
};

} // namespace Views
