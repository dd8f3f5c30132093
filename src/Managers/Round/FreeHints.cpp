/*
 * Watches for a pause in play with two timers: one repeats the shake event, the other sends a
 * single request for a hint. A scroll or a touch stops both and may start one of them. Scrolling
 * also records the cell at the top left of the view, which goes out with the request. The cells of
 * a shown hint are remembered, so that another player's word over them can take the hint away.
 */
#include "Managers/Round/FreeHints.h"

#include "Data/Theme.h"
#include "Managers/NetworkManager.h"

#include <algorithm>

namespace Managers::Round {

void FreeHints::begin() {
    hintedCellIds_.clear();
    isCancelled_ = false;
    // Looks up a cell at once, so the round's game and cells must be in place before this is
    // called. Indexes count from 1.
    setTopLeftCell({1, 1});

    Engine::Scope& scope = round_.scope;
    scope.listen([this](const EventData::Update_Scroll_Position& event) {
        onScrolled({event.rowIndex, event.columnIndex});
    });
    scope.on<EventData::New_Cell_Get_Touched>([this] { onCellTouched(); });
}

void FreeHints::cancelBoostHintTimer() {
    isCancelled_ = true;
    hintTimer_.cancel();
}

void FreeHints::onScrolled(Models::CellIndexes topLeft) {
    stopTimers();
    setTopLeftCell(topLeft);
    // After a scroll, the free hint is only for a game with one player. A touch can start it in a
    // game for several too, when there is no booster to shake for.
    if (shouldShake())
        animateHintButton();
    else if (round_.game->playersMaxCount == 1)
        requestHintWithTimer();
}

void FreeHints::onCellTouched() {
    stopTimers();
    isCancelled_ = false;
    if (shouldShake())
        animateHintButton();
    else
        requestHintWithTimer();
}

void FreeHints::onWord(const Models::WordModel& word) {
    // One shared cell is enough. The owner is read from the round's cells, not from the word, so
    // they must be updated before this call.
    const bool spoilsHint = std::ranges::any_of(word.cellModelSet, [this](const Models::CellModel& cell) {
        return std::ranges::count(hintedCellIds_, cell.id) > 0 &&
               round_.cells.at(cell.id).ownerId != round_.mainPlayer.id;
    });
    if (spoilsHint)
        round_.runtime.dispatch(EventData::Cancel_Hint{});
}

/// A board that is pulled past its end reports a place beyond its last cell.
void FreeHints::setTopLeftCell(Models::CellIndexes indexes) {
    // Clamping keeps the lookup on the board: with 10 rows, row 12 is read as 10 and row 0 as 1.
    const Models::BoardModel& board = round_.game->boardModel;
    const Models::CellModel& cell = round_.cells.at(
        board.cellIdAt({std::clamp(indexes.i, 1, board.numberOfRows), std::clamp(indexes.j, 1, board.numberOfCols)}));
    round_.topLeftLetterData = {.id = cell.id,
                                .letterId = cell.letterId,
                                .topLeftRowIndex = cell.indexes.i,
                                .topLeftColumnIndex = cell.indexes.j};
}

void FreeHints::stopTimers() {
    hintTimer_.cancel();
    shakeTimer_.cancel();
    round_.runtime.dispatch(EventData::Stop_Shaking_Hint_Button{});
}

// The price may take all the gold: with 50 gold, a cost of 50 counts and 51 does not.
bool FreeHints::shouldShake() const {
    const Models::GameModel& game = *round_.game;
    return game.playersMaxCount > 1 && game.Boosters && std::ranges::any_of(*game.Boosters, [this](const auto& entry) {
               return entry.second.name == "boostHint" && entry.second.cost <= round_.mainPlayer.gold;
           });
}

void FreeHints::animateHintButton() {
    shakeTimer_.cancel();
    shakeTimer_ = round_.scope.every(Constants::Shake_Hint_Button_Timer,
                                     [this] { round_.runtime.dispatch(EventData::Shake_Hint_Button{}); });
}

void FreeHints::requestHintWithTimer() {
    if (round_.isTutorial)
        return;
    hintTimer_ = round_.scope.after(Constants::First_Game_Hint_Timer, [this] {
        round_.network.send(
            round_.scope, Requests::GameGetHint{round_.game->id, round_.topLeftLetterData},
            [this](const Replies::GameGetHint& reply) { showHint(reply); }, round_.network.failureAlert());
    });
}

void FreeHints::showHint(const Replies::GameGetHint& reply) {
    const Models::WordModel word = round_.wordOf(reply.word);
    if (isCancelled_ || word.cellModelSet.empty())
        return;
    hintedCellIds_ = pathOf(word);
    round_.runtime.dispatch(EventData::Hint_New_Word{.word = word, .color = round_.theme.freeHintCellColor});
    // A touch or scroll while the request was under way may have started the timer again, and a
    // second hint would follow this one.
    hintTimer_.cancel();
}

} // namespace Managers::Round
