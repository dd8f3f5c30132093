#pragma once

#include "Managers/TutorialManager.h"
#include "Views/ParentView.h"

namespace Models {
struct PlayerModel;
}
namespace Views {
class BoardView;
class GameSceneFooterView;
class TutorialWordCounterIndicator;
} // namespace Views

namespace Scenes::SceneClasses {

/// What the tutorial can ask of a round, and the word counter that it shows meanwhile. It lasts for one visit of the
/// game scene, as do the views that it steers.
class GameSceneTutorial : public Views::ParentView {
public:
    struct Params {
        Views::BoardView& board;
        Views::GameSceneFooterView& footer;
        Models::PlayerModel& mainPlayer;
    };

    GameSceneTutorial(const Views::Context& context, const Params& params);

    [[nodiscard]] Managers::TutorialManager::HookTable hooks();

private:
    using Step = Models::TutorialStepModel;
    using Done = Managers::TutorialManager::Done;

    void animateWordOnTutorial(const Step& step, Done done);
    void animateSubmitButtonOnTutorial(const Step& step, Done done);
    void waitUntilSelectingSecondWord(const Step& step, Done done);
    void pointAtScoreBoosterButton(const Step& step, Done done);
    void waitForSubmitingLastWord(const Step& step, Done done);
    void gotoMainMenuScene(const Step& step, const Done& done);

    void pointAtLetter(std::size_t position);
    void onPointedCellTouched(int cellId);
    void countWord();
    void setBoostersEnabled(bool isEnabled);
    void finishHeldStep();

    Views::BoardView& board_;
    Views::GameSceneFooterView& footer_;
    Models::PlayerModel& mainPlayer_;

    Done heldStep_;
    std::vector<int> cellIds_;
    int wordCount_ = 0;
    Weak<Views::TutorialWordCounterIndicator> wordCounter_;
};

} // namespace Scenes::SceneClasses
