#pragma once

#include "Models/GameModel.h"
#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Components::UIComponents {
class PlayerIndicator;
}
namespace Engine {
class Spinner;
}
namespace Libs {
class FlurryLibrary;
}
namespace Managers {
class WordManager;
}
namespace Models {
struct PlayerModel;
}

namespace Scenes::SceneClasses {

/// The waiting room: who has joined the round so far, and the count-down once it is ready. Friends may start their game
/// or leave it here. The game scene is opened by the controller, not by the count-down.
class WaitingSceneClass : public ParentSceneClass {
public:
    using Route = WaitingScene;

    WaitingSceneClass(const Views::Context& context, const Models::PlayerModel& mainPlayer,
                      Managers::WordManager& words, Libs::FlurryLibrary& analytics);

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void buildStatus(double y);
    void buildButtons();
    void buildPlaces(int count);
    void listenToRound();
    void playerJoinedToGame(const Models::JoinedPlayers& players);
    void readyToStartGame(const Models::JoinedPlayers& players);
    void askBeforeLeaving();

    void showStatus(const std::string& text);
    void hideStatus();
    void showPlayers(const Models::JoinedPlayers& players);
    void startCountDown();
    void stopCountDownAtZero();

    const Models::PlayerModel& mainPlayer_;
    Managers::WordManager& words_;
    Libs::FlurryLibrary& analytics_;

    Weak<Text> status_;
    Weak<Engine::Spinner> spinner_;
    Weak<Text> countDown_;
    Weak<Text> info_;
    Weak<ButtonComponent> cancelButton_;
    Weak<ButtonComponent> startButton_;
    std::vector<Weak<Components::UIComponents::PlayerIndicator>> places_;
    Engine::Handle countDownTimer_;
};

} // namespace Scenes::SceneClasses
