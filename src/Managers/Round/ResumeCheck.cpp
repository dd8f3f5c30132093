#include "Managers/Round/ResumeCheck.h"

#include "Managers/Alerts.h"
#include "Managers/NetworkManager.h"
#include "Managers/Round/Lobby.h"
#include "Managers/Routes.h"

#include <utility>

namespace Managers::Round {

void ResumeCheck::begin() {
    unanswered_.reset();
    if (!round_.isTutorial)
        round_.scope.listen([this](const EventData::App_Resumed& event) { onResumed(event); });
}

void ResumeCheck::onResumed(const EventData::App_Resumed& event) {
    // An earlier absence that has had no answer is still to be taken off the clock.
    unanswered_ = {.length = event.suspensionTime + (unanswered_ ? unanswered_->length : 0s),
                   .endedAt = std::chrono::sys_seconds{event.suspensionStartTime + event.suspensionTime +
                                                       round_.mainPlayer.timeDelta}};
    round_.network.send(
        round_.scope, Requests::GameGetInfo{.id = round_.game->id},
        [this](const Replies::GameGetInfo& reply) {
            if (const auto absence = std::exchange(unanswered_, std::nullopt))
                catchUp(reply, *absence);
        },
        [this](const Replies::Error& error) { onFailure(error); });
}

void ResumeCheck::catchUp(const Replies::GameGetInfo& reply, Absence absence) {
    Models::GameModel& game = *round_.game;
    if (reply.createdAt)
        game.createdAt = std::chrono::sys_seconds{std::chrono::seconds{*reply.createdAt}};
    game.gameStatus = reply.gameStatus.value_or(game.gameStatus);
    const bool hasRunOut = game.createdAt && *game.createdAt + game.duration <= absence.endedAt;

    Engine::Runtime& runtime = round_.runtime;
    if (runtime.scenes().isCurrent<Scenes::GameScene>()) {
        runtime.dispatch(
            EventData::Game_Resumed{.suspendTime = absence.length, .mustShowActivityIndicator = !hasRunOut});
    } else if (runtime.scenes().isCurrent<Scenes::WaitingScene>()) {
        if (hasRunOut) {
            lobby_.cancelCountDown();
            runtime.dispatch(EventData::Game_Resumed{.timeIsFinished = true});
        } else {
            lobby_.enter(reply);
        }
    }
    if (hasRunOut) {
        round_.alerts.showAlertOverlay({.title = "پایان بازی",
                                        .contentText = "متاسفانه زمان این دست از بازی به پایان رسیده است.",
                                        .mustSetWidth = true,
                                        .firstButtonText = "باشه"});
    }
}

void ResumeCheck::onFailure(const Replies::Error& error) {
    // The failure callback outlasts the reply. An error that comes then is about something else, and ends no round.
    if (!unanswered_)
        return round_.alerts.showFailure(error.errorMessage.value_or(""));

    auto alert = Alerts::failure(unexpectedErrorText);
    alert.firstButtonAction = [&scenes = round_.runtime.scenes()] { scenes.gotoScene(Scenes::MainMenuScene{}); };
    round_.alerts.showAlertOverlay(std::move(alert));
}

} // namespace Managers::Round
