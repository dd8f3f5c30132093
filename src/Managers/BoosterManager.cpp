/*
 * Takes a press on a booster from the purchase to its effect. requestBoost checks the press, buy
 * sends the request, and a deliver method applies the reply if the round is still alive. Meanwhile
 * awaited_ holds back a second purchase of the same booster. A score boost then lasts as long as
 * scoreBoostTimer_, while a hint marks cells and notes them in hintCellIds_ until
 * Release_Hint_Cells arrives.
 */
#include "Managers/BoosterManager.h"

#include "Libs/FlurryLibrary.h"
#include "Managers/Alerts.h"
#include "Managers/NetworkManager.h"
#include "Managers/Round/FreeHints.h"
#include "Models/Amount.h"
#include "Utils/ToolBox/TimeTools.h"

#include <utility>

namespace Managers {
namespace {

using Models::BoostModel;

constexpr int scoreBoost = BoostModel::scoreBoostId;
constexpr int hintBoost = BoostModel::hintBoostId;
constexpr auto shortestResumedBoost = 2s;

} // namespace

int BoosterManager::findMiddleCellOfHint(const std::vector<Models::CellModel>& cells, int rowLength) {
    // The middle between the first and last index rounds up: 2 and 3 give 3. For rows 1 to 2 and
    // columns 2 to 4 with a row length of 5, the middles are 2 and 3, and the id is (2 - 1) * 5 +
    // 3 = 8. That cell need not be one of those given.
    const auto middleOf = [&cells](int Models::CellIndexes::*axis) {
        const auto place = [axis](const Models::CellModel& cell) { return cell.indexes.*axis; };
        const auto [first, last] = std::ranges::minmax_element(cells, {}, place);
        return place(*first) + (place(*last) - place(*first) + 1) / 2;
    };
    return (middleOf(&Models::CellIndexes::i) - 1) * rowLength + middleOf(&Models::CellIndexes::j);
}

void BoosterManager::addEventListenerForRelaeasingHintCells() {
    hintCellIds_.clear();
    round_.scope.on<EventData::Release_Hint_Cells>([this] {
        // The exchange empties the list before the cells are touched, so a repeated event finds
        // nothing left to release.
        for (const int id : std::exchange(hintCellIds_, {}))
            round_.cells.at(id).isHint = false;
    });
}

// Buying

void BoosterManager::requestBoost(int boosterId, const std::function<void()>& tutorialCallback) {
    if (boosterId != scoreBoost && boosterId != hintBoost)
        return;
    // Logged ahead of the checks below, so a press that buys nothing is counted too.
    round_.analytics.logEvent(boosterId == scoreBoost ? "Boost Score Button Of Game Scene Get Touched."
                                                      : "Boost Hint Button Of Game Scene Get Touched.");
    const BoostModel* booster = find(boosterId);
    // A second press before the answer would be charged a second time.
    if (!booster || isAwaited(boosterId))
        return;
    if (boosterId == scoreBoost)
        requestBoostScore(*booster, tutorialCallback);
    else
        requestBoostHint(*booster);
}

void BoosterManager::requestBoostScore(const BoostModel& booster, const std::function<void()>& tutorialCallback) {
    if (tutorialCallback) {
        // The price is taken on the device, and a made-up reply with the present cost sends the
        // boost down the same path as a bought one.
        round_.setGold(round_.mainPlayer.gold - booster.cost);
        deliverScoreBoost({.cost = booster.cost});
        tutorialCallback();
    } else if (round_.mainPlayer.gold >= booster.cost) {
        buy(scoreBoost, Requests::GameBoostScore{.gameId = round_.game->id}, &BoosterManager::deliverScoreBoost);
    } else {
        round_.warn(" سکه کافی نداری!");
    }
}

void BoosterManager::requestBoostHint(const BoostModel& booster) {
    freeHints_.cancelBoostHintTimer();
    if (round_.mainPlayer.gold < booster.cost)
        return round_.warn("سکه کافی نداری!");
    // Stays disabled until the hint is delivered, the wait is given up or the boosters are
    // cancelled.
    setButtonEnabled(hintBoost, false);
    freeHints_.animateHintButton();
    buy(hintBoost, Requests::GameBoostHint{round_.game->id, round_.topLeftLetterData}, &BoosterManager::deliverHint);
}

template <class Request>
void BoosterManager::buy(int boosterId, Request request,
                         void (BoosterManager::*deliver)(const typename Request::Reply&)) {
    // Noted before the request is sent, so that the next press already finds it waiting.
    awaited_[boosterId] = round_.scope.lifetime();
    // The reply can arrive after the round's end, and then only the gold is updated. The return
    // has to come before the erase, since awaited_ may by then hold a newer round's request under
    // the same id.
    const auto onSuccess = [this, boosterId, deliver, round = round_.scope.lifetime()](const Request::Reply& reply) {
        if (reply.player)
            round_.setGold(reply.player->gold);
        if (!round.isAlive())
            return;
        awaited_.erase(boosterId);
        (this->*deliver)(reply);
    };
    // An error does not say which request it is about, and reaches only the last one's callback. The network ends
    // every wait at an error, and when an answer is lost with the connection: the key must not stay dead then. While
    // the request waits for the connection, the server may yet get it, and a second press would pay twice.
    const auto onFailure = [this](const Replies::Error& error) {
        if (error.errorMessage)
            round_.alerts.showFailure(*error.errorMessage);
    };
    round_.network.sendAwaited(replies_, round_.scope, std::move(request), onSuccess, round_.scope.guard(onFailure),
                               [this, boosterId] { giveUpOn(boosterId); });
}

bool BoosterManager::isAwaited(int boosterId) const {
    const auto awaited = awaited_.find(boosterId);
    // An entry whose round has ended counts as no wait, so a leftover does not block the booster
    // in the next round.
    return awaited != awaited_.end() && awaited->second.isAlive();
}

void BoosterManager::giveUpOn(int boosterId) {
    awaited_.erase(boosterId);
    setButtonEnabled(boosterId, true);
}

// Delivering

void BoosterManager::deliverScoreBoost(const Replies::GameBoostScore& reply) {
    sendSuitableEventsForBoostScore(Constants::Score_Boost_Timer);
    round_.runtime.dispatch(EventData::Update_Score_Boost_Cost{updateCost(scoreBoost, reply.cost), scoreBoost});
}

void BoosterManager::deliverHint(const Replies::GameBoostHint& reply) {
    // Enabled before the word is looked at, so a reply whose word yields no cells still gives the
    // button back.
    setButtonEnabled(hintBoost, true);
    if (Models::WordModel word = round_.wordOf(reply.word); !word.cellModelSet.empty()) {
        for (const int id : Round::pathOf(word)) {
            round_.cells.at(id).isHint = true;
            hintCellIds_.push_back(id);
        }
        // The word is moved away here, so its path has to be read before this.
        round_.playPaidHint(std::move(word));
    }
    round_.runtime.dispatch(EventData::Update_Hint_Boost_Cost{updateCost(hintBoost, reply.cost), hintBoost});
}

// Stores the price for the next purchase as well as returning it for the event. A reply without a
// cost keeps the present one.
int BoosterManager::updateCost(int boosterId, std::optional<int> cost) {
    BoostModel* booster = find(boosterId);
    Engine::require(booster != nullptr, "Only a booster of the round is delivered.");
    booster->cost = Models::toAmount(cost.value_or(booster->cost));
    return booster->cost;
}

// The pointer leads into the round's own game, so what updateCost writes there lasts. It is null
// without a round, without boosters or for an id that is not among them.
BoostModel* BoosterManager::find(int boosterId) const {
    if (!round_.exists())
        return nullptr;
    auto& boosters = round_.game->Boosters;
    return boosters && boosters->contains(boosterId) ? &boosters->at(boosterId) : nullptr;
}

// The score boost's period

void BoosterManager::resumeScoreBoost(const std::vector<Replies::Booster>& boosters) {
    const auto now = Utils::ToolBox::TimeTools::serverNow(round_.mainPlayer, round_.runtime.services().clock);
    for (const Replies::Booster& booster : boosters) {
        // With an end at second 1000 and the server's clock at 990, ten seconds are left. A
        // missing end counts as 0, which makes the rest negative and fails the check below.
        const auto timeLeft = std::chrono::seconds{booster.endAt.value_or(0)} - now.time_since_epoch();
        if (booster.id == scoreBoost && booster.isEnabled.value_or(false) && timeLeft >= shortestResumedBoost)
            sendSuitableEventsForBoostScore(timeLeft);
    }
}

void BoosterManager::sendSuitableEventsForBoostScore(Engine::Duration duration) {
    // The old timer must go first, or it would end the new boost early: with 5 seconds left on it
    // and 60 granted now, the boost runs for 60.
    scoreBoostTimer_.cancel();
    scoreBoostTimer_ = round_.scope.after(duration, [this] { endScoreBoost(); });
    setButtonEnabled(scoreBoost, false);
    round_.runtime.dispatch(EventData::Change_Letter_Score{2});
}

// Runs when the timer fires and when the boosters are cancelled, so it must also do no harm with
// no boost active: it then just sets the letter score to 1 again.
void BoosterManager::endScoreBoost() {
    scoreBoostTimer_.cancel();
    setButtonEnabled(scoreBoost, true);
    round_.runtime.dispatch(EventData::Change_Letter_Score{1});
}

void BoosterManager::cancelBoostersAndTimers() {
    endScoreBoost();
    setButtonEnabled(hintBoost, true);
}

void BoosterManager::setButtonEnabled(int boosterId, bool isEnabled) {
    round_.runtime.dispatch(EventData::Set_Enable_Boost_Button{isEnabled, boosterId});
}

} // namespace Managers
