#include "Managers/Round/ResultWatch.h"

#include "Managers/NetworkManager.h"
#include "Managers/Round/ResumeCheck.h"

#include <algorithm>

namespace Managers::Round {
namespace {

constexpr auto inquiryPeriod = 5s;
constexpr auto patienceAfterTheEnd = 10s;
constexpr auto longestWait = 60s;

// Collects every player's words into one list and leaves the earnings unset, as the record does
// not supply them here.
Replies::GameResult resultFrom(const Replies::GameGetInfo& record, std::string_view mainPlayerId) {
    Replies::GameResult result{.players = record.joinedPlayers};
    if (!result.players)
        return result;
    auto& allWords = result.allSelectedWords.emplace();
    for (const Wire::PlayerModel& player : *result.players) {
        if (player.words)
            std::ranges::copy(*player.words, std::back_inserter(allWords));
        if (player.id == mainPlayerId)
            result.playerSelectedWords = player.words;
    }
    return result;
}

} // namespace

void ResultWatch::begin(Finish finish) {
    finish_ = std::move(finish);
    // The player has been told, and a new login is the way on.
    round_.scope.on<NetworkEventTypesData::Network_Error>([this] { stop(); });
    round_.scope.on<EventData::Game_Time_Finished>([this] { onTimeUp(); });
    round_.scope.listen([this](const EventData::Game_Resumed& event) {
        if (event.timeIsFinished)
            onTimeUp();
    });
}

void ResultWatch::onTimeUp() {
    // Time can be reported up twice, by the clock and by a resume. The active timer also shows
    // that onEnded is already waiting, so the inquiries do not start again.
    if (lastResort_.isActive())
        return;
    inquiries_ = round_.scope.every(inquiryPeriod, [this] { inquire(); });
    lastResort_ = round_.scope.after(longestWait, [this] {
        inquiries_.cancel();
        round_.network.connection().onNetworkError();
    });
}

void ResultWatch::inquire() {
    if (resume_.question() == ResumeCheck::Question::GivenUp)
        return stop();
    // A question still open after a whole period suggests a dead connection. Asking again on it
    // would not help; ResumeCheck asks anew once the connection is restored.
    if (resume_.question() != ResumeCheck::Question::None)
        round_.network.connection().renewConnection();
    else
        resume_.ask(true);
}

void ResultWatch::stop() {
    inquiries_.cancel();
    lastResort_.cancel();
}

void ResultWatch::onEnded(const Replies::GameGetInfo& record) {
    stop();
    // The result is built now and captured by value, so the timer does not depend on the record
    // staying alive.
    lastResort_ = round_.scope.after(patienceAfterTheEnd,
                                     [this, result = resultFrom(record, round_.mainPlayer.id)] { finish_(result); });
}

} // namespace Managers::Round
