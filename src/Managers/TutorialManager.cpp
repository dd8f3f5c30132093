/*
 * Plays the tutorial as a numbered list of steps, one at a time, on the scene that last reported
 * itself. A report stores the scene as host and starts the current step if it belongs there. When
 * the step ends, the position moves on, the server is told, and the next step is tried on the same
 * host at once. Positions count from 1, and one past the last step means that nothing is left to
 * start.
 */
#include "Managers/TutorialManager.h"

#include "Managers/Mentor.h"
#include "Managers/NetworkManager.h"

#include <algorithm>

namespace Managers {
namespace {

using Models::TutorialStepModel;

// The numbers follow from the order of the data: the third step gets 3 and 30. Putting a step in
// between shifts the numbers of all that follow, and with them what a stored position refers to.
std::vector<TutorialStepModel> numberedSteps() {
    std::vector<TutorialStepModel> steps;
    for (const auto& step : Data::TutorialData2::steps()) {
        const int index = static_cast<int>(steps.size()) + 1;
        steps.push_back({{}, step, index, 10 * index});
    }
    return steps;
}

} // namespace

// expectedId_ reads steps_, so steps_ has to stay declared before it, and the list must not be
// empty.
TutorialManager::TutorialManager(Engine::Runtime& runtime, NetworkManager& network, Mentor& mentor)
    : network_(network), mentor_(mentor), steps_(numberedSteps()), expectedId_(steps_.front().id),
      runningStep_(runtime) {}

void TutorialManager::checkForTutorial(Engine::Scope& visit, std::string_view sceneName, HookTable hooks) {
    if (isStepRunning_) {
        // While the visit of the running step lasts, a further report changes nothing, and the
        // step keeps the hooks it began with.
        if (host_.visit)
            return;
        // Its board is gone, and the rest of the lesson must not be played on whichever board comes next.
        dropRunningStep();
        restartLesson();
    }
    host_ = {.visit = visit, .sceneName = sceneName, .hooks = std::move(hooks)};
    startStepIfDue();
}

void TutorialManager::updateTutorialState(std::optional<int> index, std::optional<int> id) {
    dropRunningStep();
    // If either value is missing, or the index is 0 or less, the tutorial begins at its first
    // step.
    const bool hasBegun = index && id && *index > 0;
    position_ = hasBegun ? *index : 1;
    expectedId_ = hasBegun ? *id : steps_.front().id;
    restartLesson();
}

const TutorialStepModel* TutorialManager::currentStep() const {
    return position_ <= std::ssize(steps_) ? &steps_[static_cast<std::size_t>(position_ - 1)] : nullptr;
}

void TutorialManager::moveToStepWithId(int id) {
    // An unknown id leaves both the position and the expected id as they were.
    const auto step = std::ranges::find(steps_, id, &TutorialStepModel::id);
    if (step == steps_.end())
        return;
    position_ = step->index;
    expectedId_ = id;
}

void TutorialManager::restartLesson() {
    if (const auto* step = currentStep(); step && step->startSequenceId)
        moveToStepWithId(*step->startSequenceId);
}

void TutorialManager::dropRunningStep() {
    isStepRunning_ = false;
    runningStep_.clear();
}

void TutorialManager::startStepIfDue() {
    // Where the stored position and id disagree, the id holds.
    if (currentStep())
        moveToStepWithId(expectedId_);
    const auto* step = currentStep();
    if (!step || step->scene != host_.sceneName)
        return;

    isStepRunning_ = true;
    // The timer belongs to the step and its callback to the visit, so the end of either stops it.
    // The captured pointer stays valid because steps_ is not changed after construction.
    if (step->delay > 0ms)
        runningStep_.after(step->delay, host_.visit->guard([this, step] { run(*step); }));
    else
        run(*step);
}

void TutorialManager::run(const TutorialStepModel& step) {
    // The inner guard ends with the step and the outer one with the visit, so a late call from a
    // dialogue or hook cannot move the tutorial on.
    const Done done = host_.visit->guard(runningStep_.guard([this] { onTutorialStepFinished(); }));
    if (step.type == Constants::Tutorial_Types::Dialogue)
        mentor_.say(*host_.visit, step.text, done);
    else if (const auto hook = host_.hooks.find(step.key); hook != host_.hooks.end())
        hook->second(step, done);
    else
        done();
}

void TutorialManager::onTutorialStepFinished() {
    // This also voids the step's own `done`, so a second call cannot skip the step that follows.
    dropRunningStep();
    ++position_;
    // The server gets the step that comes next, not the one just finished: after the second step
    // it is told of the third. After the last step nothing is sent.
    if (const auto* step = currentStep()) {
        expectedId_ = step->id;
        network_.send(Requests::PlayerSetTutorialState{.id = step->id, .index = step->index});
    }
    startStepIfDue();
}

} // namespace Managers
