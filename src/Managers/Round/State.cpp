/*
 * Builds the round's models from a server snapshot, tears them down again, and carries out the
 * steps that the round's helpers share. The cells are kept in one map by id, through which the
 * server's letters are turned into words and bought cells get their owner. The channel name and a
 * paid hint read the game model, so both need an open round; gold and warnings do not.
 */
#include "Managers/Round/State.h"

#include "Data/Theme.h"
#include "Managers/Alerts.h"
#include "Managers/BoosterManager.h"
#include "Managers/NetworkManager.h"
#include "Models/Amount.h"

#include <algorithm>
#include <set>

namespace Managers::Round {

void State::open(const Replies::GameSnapshot& snapshot, bool isTutorialRound) {
    isTutorial = isTutorialRound;
    game = std::make_shared<Models::GameModel>(snapshot, mainPlayer.id);
    rankModel = std::make_shared<Models::InGameRankModel>(game->joinedPlayers);
    // try_emplace leaves an id that is already there as it is, so cells of a round that was not
    // closed would stay with their old owners.
    for (const auto& [id, data] : game->boardModel.cellsData)
        cells.try_emplace(id, data);
    input.setCellModelSet(cells);
    input.prepareForFirstSelection(isTutorial);
}

void State::close() {
    // The round's timers and listeners go first, so that none of them can run once the models
    // below are gone.
    scope.clear();
    input.removeListenersAndCleanTimers();
    game.reset();
    rankModel.reset();
    cells.clear();
    mainPlayer.hasSelectedWord = false;
}

std::string State::channel() const {
    return NetworkManager::generateGameSubscriptionChannelName(game->id);
}

Models::WordModel State::wordOf(const std::optional<Wire::WordModel>& hint) const {
    if (!hint || !hint->letters)
        return {};
    std::vector<Models::CellModel> found;
    std::set<int> seen;
    for (const Wire::LetterModel& letter : *hint->letters) {
        // A missing id becomes 0, which no cell has, as ids start at 1. Repeated letters are
        // dropped too: with cell 5 on the board, the ids 5, 5 and 0 give one cell.
        if (const auto cell = cells.find(letter.id.value_or(0)); cell != cells.end() && seen.insert(cell->first).second)
            found.push_back(cell->second);
    }
    return Models::WordModel(std::move(found));
}

void State::playPaidHint(Models::WordModel word) {
    word.ownerId = mainPlayer.id;
    // The owner goes into the shared map and into the word's own copy, which the event carries.
    // `at` throws for an id that is not on the board, so the word has to be made of this round's
    // cells.
    for (Models::CellModel& cell : word.cellModelSet)
        cell.ownerId = cells.at(cell.id).ownerId = mainPlayer.id;
    runtime.dispatch(EventData::Hint_New_Word{
        .word = word,
        .color = theme.freeHintCellColor,
        .middleCellId = BoosterManager::findMiddleCellOfHint(word.cellModelSet, game->boardModel.numberOfCols)});
}

void State::setGold(std::optional<int> gold) {
    if (!gold)
        return;
    // The amount is limited to 0 to 999,999,999, and stored before the event goes out, so a
    // listener that reads the player finds the new sum.
    mainPlayer.gold = Models::toAmount(gold);
    runtime.dispatch(EventData::Update_Gold{mainPlayer.gold});
}

void State::warn(std::string reason) const {
    alerts.showAlertOverlay({.title = "اخطار", .contentText = std::move(reason)});
}

std::vector<int> pathOf(const Models::WordModel& word) {
    std::vector<int> ids(word.cellModelSet.size());
    std::ranges::transform(word.cellModelSet, ids.begin(), &Models::CellModel::id);
    return ids;
}

} // namespace Managers::Round
