/*
 * Declares the scene of a round, which borrows the player and the managers for its whole life but
 * holds its views weakly, since they are remade on each visit. The build methods fill those views
 * from show(), and the event handlers use them afterwards.
 */
#pragma once

#include "Data/Definitions/RoundEventData.h"
#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Managers {
class GameController;
class TutorialManager;
class WordManager;
} // namespace Managers
namespace Models {
struct PlayerModel;
}
namespace Views {
class BoardView;
class GameSceneFooterView;
class GameSceneHeaderView;
} // namespace Views

namespace Scenes::SceneClasses {

/// The screen of a round: a header, the board and a footer, made anew for each visit, and at the end the result.
class GameSceneClass : public ParentSceneClass {
public:
    using Route = GameScene;

    GameSceneClass(const Views::Context& context, Models::PlayerModel& mainPlayer, Managers::GameController& controller,
                   Managers::WordManager& words, Managers::TutorialManager& tutorial);

    void create() override;
    void show(Phase phase) override;

private:
    void listen();
    void buildHeader(const Route& round);
    void buildBoard(const Route& round);
    void buildFooter(const Route& round);
    // Call it after buildBoard(), as it writes straight to board_.
    void markOwnedCells(const Models::GameModel& game);

    void onTimeFinished(const EventData::Game_Time_Finished& event);
    void offerSpecialHint(const EventData::Offer_Special_Hint& offer);
    void showResult(const EventData::Game_Finished& event);

    // Held by reference, so these four must outlive the scene.
    Models::PlayerModel& mainPlayer_;
    Managers::GameController& controller_;
    Managers::WordManager& words_;
    Managers::TutorialManager& tutorial_;

    // Empty until show() has built them; the three are dereferenced without a check.
    Weak<Views::GameSceneHeaderView> header_;
    Weak<Views::BoardView> board_;
    Weak<Views::GameSceneFooterView> footer_;
    Weak<DisplayObject> specialHint_;
    // Also tells whether the round has ended: once set, it blocks a second result and the activity
    // indicator.
    Weak<DisplayObject> result_;
};

} // namespace Scenes::SceneClasses
