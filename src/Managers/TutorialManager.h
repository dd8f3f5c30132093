#pragma once

#include "Engine/Core/Scope.h"
#include "Models/TutorialStepModel.h"

#include <map>

namespace Managers {

class Mentor;
class NetworkManager;

/// Walks the tutorial's steps and tells the server of each. It opens no screen: a scene reports that it is shown, and
/// the steps that belong to it run there.
///
///     tutorial_.checkForTutorial(visit, name(), {{Hooks::pointAtPlaybutton, std::bind_front(&Menu::point, this)}});
///
/// A step belongs to the visit in which it began, and a hook keeps whatever it sets up in that visit too. A step whose
/// visit ends before it does is dropped, and the lesson is taken up at its restart point.
class TutorialManager {
public:
    /// Ends the step. A second call, or one after the step was dropped, does nothing.
    using Done = std::function<void()>;
    using Hook = std::function<void(const Models::TutorialStepModel& step, Done done)>;
    /// By the names in Data::TutorialData2::Hooks.
    using HookTable = std::map<std::string_view, Hook>;

    TutorialManager(Engine::Runtime& runtime, NetworkManager& network, Mentor& mentor);

    /// For a scene to call each time it has been shown. A step whose hook it lacks is passed over.
    void checkForTutorial(Engine::Scope& visit, std::string_view sceneName, HookTable hooks);
    /// Takes the step that the server has stored, and goes back to its restart point.
    void updateTutorialState(std::optional<int> index, std::optional<int> id);
    [[nodiscard]] int getFinalStepId() const { return steps_.back().id; }

private:
    /// The scene that last reported itself.
    struct Host {
        Engine::Weak<Engine::Scope> visit;
        std::string_view sceneName;
        HookTable hooks;
    };

    [[nodiscard]] const Models::TutorialStepModel* currentStep() const;
    void moveToStepWithId(int id);
    void restartLesson();
    void dropRunningStep();
    void startStepIfDue();
    void run(const Models::TutorialStepModel& step);
    void onTutorialStepFinished();

    NetworkManager& network_;
    Mentor& mentor_;
    std::vector<Models::TutorialStepModel> steps_;
    int position_ = 1;
    int expectedId_;
    Host host_;
    bool isStepRunning_ = false;
    Engine::Scope runningStep_;
};

} // namespace Managers
