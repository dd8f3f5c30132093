#include "Managers/Round/ResumeCheck.h"

#include "Managers/Alerts.h"
#include "Managers/NetworkManager.h"
#include "Managers/Round/Lobby.h"
#include "Managers/Round/ScoreKeeper.h"
#include "Managers/Routes.h"

#include <utility>

namespace Managers::Round {

void ResumeCheck::begin(std::function<void(const Replies::GameGetInfo&)> onEnded) {
    onEnded_ = std::move(onEnded);
    question_ = Question::None;
    absence_.reset();
    questions_.clear();
    round_.scope.listen([this](const EventData::App_Resumed& event) { onResumed(event); });
    round_.network.connection().keepConnected(round_.scope, [this](int connection) { onRestored(connection); });
}

/// The server answers in turn, and what it said before it answered the login arrives before that answer. So no answer
/// can come any more to a question that went out on an earlier connection.
void ResumeCheck::onRestored(int connection) {
    std::erase_if(questions_, [connection](const Written& question) { return question.connection < connection; });
    ask(round_.runtime.scenes().isCurrent<Scenes::WaitingScene>());
}

void ResumeCheck::onResumed(const EventData::App_Resumed& event) {
    absence_ = {.length = event.suspensionTime + (absence_ ? absence_->length : 0s),
                .endedAt = std::chrono::sys_seconds{event.suspensionStartTime + event.suspensionTime +
                                                    round_.mainPlayer.timeDelta}};
    ask(true);
}

void ResumeCheck::ask(bool isVital) {
    if (question_ != Question::OpenAndVital)
        question_ = isVital ? Question::OpenAndVital : Question::Open;
    const auto onWritten = [this](const std::optional<Written>& written) {
        if (written)
            questions_.push_back(*written);
    };
    round_.network.send(
        round_.scope, Requests::GameGetInfo{.id = round_.game->id},
        [this](const Replies::GameGetInfo& reply) { catchUp(reply); },
        [this](const Replies::Error& error) { onFailure(error); }, round_.scope.guard(onWritten));
}

void ResumeCheck::catchUp(const Replies::GameGetInfo& reply) {
    question_ = Question::None;
    // Answers come in the order of their questions, but one can be lost. So the first question still open was written
    // no later than the one answered, and what was written before it is in this answer.
    std::optional<Written> question;
    if (!questions_.empty()) {
        question = questions_.front();
        questions_.pop_front();
    }
    const std::optional<Absence> absence = std::exchange(absence_, std::nullopt);
    Models::GameModel& game = *round_.game;
    if (reply.createdAt)
        game.createdAt = std::chrono::sys_seconds{std::chrono::seconds{*reply.createdAt}};
    game.gameStatus = reply.gameStatus.value_or(game.gameStatus);
    const bool hasRunOut = absence && game.createdAt && *game.createdAt + game.duration <= absence->endedAt;
    const bool hasEnded = reply.gameStatus == Constants::Game_Status::Ended;

    Engine::Runtime& runtime = round_.runtime;
    if (runtime.scenes().isCurrent<Scenes::GameScene>()) {
        if (reply.joinedPlayers && !hasEnded)
            scores_.reconcile(*reply.joinedPlayers, question);
        if (absence) {
            runtime.dispatch(
                EventData::Game_Resumed{.suspendTime = absence->length, .mustShowActivityIndicator = !hasRunOut});
        }
    } else if (runtime.scenes().isCurrent<Scenes::WaitingScene>()) {
        if (hasRunOut || hasEnded) {
            lobby_.cancelCountDown();
            runtime.dispatch(EventData::Game_Resumed{.timeIsFinished = true});
        } else {
            lobby_.enter(reply);
        }
    }
    if (hasEnded)
        onEnded_(reply);
    if (hasRunOut) {
        round_.alerts.showAlertOverlay(
            Alerts::notice("پایان بازی", "متاسفانه زمان این دست از بازی به پایان رسیده است."));
    }
}

void ResumeCheck::onFailure(const Replies::Error& error) {
    round_.runtime.setActivityIndicator(false);
    // The failure callback outlasts the reply. An error that comes then is about something else, and ends no round.
    if (std::exchange(question_, Question::None) != Question::OpenAndVital)
        return round_.alerts.showFailure(error.errorMessage.value_or(""));

    question_ = Question::GivenUp;
    const auto leave = [&scenes = round_.runtime.scenes()] { scenes.gotoScene(Scenes::MainMenuScene{}); };
    round_.alerts.showAlertOverlay(Alerts::deadEnd(unexpectedErrorText, leave));
}

} // namespace Managers::Round
