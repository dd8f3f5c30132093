/*
 * Turns taps on cells into words, and words into owners, effects and events. A tap extends the
 * selection or submits it; a submitted word is accepted, offered for payment or shown as wrong.
 * Words received from outside come in through onNewWordReceived and change the same cells. What
 * belongs to the round hangs on round_, and what belongs to the present selection on selection_,
 * which is cleared as the selection changes. setCellModelSet has to come before any tap, since
 * cells are looked up in the set it stores.
 */
#include "Managers/InputManager.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Managers/AudioManager.h"
#include "Managers/DictionaryManager.h"
#include "Managers/Routes.h"
#include "Models/PlayerModel.h"
#include "Models/Replies.h"
#include "Utils/ToolBox/StringTools.h"

#include <utility>

namespace Managers {
namespace {

using Constants::Cell_Status;
using Models::CellModel;
using Models::WordModel;
using Round::Selection;

constexpr std::size_t shortestWord = Constants::Minimum_Acceptable_Word_Length;
constexpr auto cellEffectStep = 100ms;
constexpr auto scorePopUpDelay = 150ms;
constexpr auto wrongLookTime = 100ms;
constexpr auto wrongWordTime = 150ms;

} // namespace

InputManager::InputManager(Engine::Runtime& runtime, AudioManager& audio, DictionaryManager& dictionary,
                           Models::PlayerModel& mainPlayer)
    : runtime_(runtime), audio_(audio), dictionary_(dictionary), mainPlayer_(mainPlayer), round_(runtime),
      selection_(runtime) {
    dictionary_.loadDictionary();
}

// The round

void InputManager::setCellModelSet(CellModelSet& cells) {
    // Has to precede the assignment, because it sets cells_ to null. The set is kept by address,
    // so it must outlive its use here.
    removeListenersAndCleanTimers();
    cells_ = &cells;
    addListeners();
}

void InputManager::prepareForFirstSelection(bool isTutorial) {
    clearSelection();
    isTutorial_ = isTutorial;
    coefficient_ = 1;
}

void InputManager::addListeners() {
    round_.listen([this](const EventData::Cell_Touched& event) { cellTouched(event.target); });
    // Only 2 is taken as it is; every other value, such as 0 or 3, becomes 1.
    round_.listen(
        [this](const EventData::Change_Letter_Score& event) { coefficient_ = event.coefficient == 2 ? 2 : 1; });
}

void InputManager::removeListenersAndCleanTimers() {
    round_.clear();
    // Drops the waiting callback of a wrong word without running it, whereas resetWrongCells runs
    // it.
    afterWrongWord_.reset();
    clearSelection();
    colorCodes_.clear();
    cells_ = nullptr;
}

// Selecting

void InputManager::cellTouched(const Engine::Weak<CellLook>& target) {
    // A tap during the wrong-word feedback ends it at once, so the new letter is not added to the
    // rejected word.
    resetWrongCells();
    std::optional<Selection::Cell> cell;
    if (const CellModel* model = find(target->cellId()))
        cell = Selection::Cell::of(*model, mainPlayer_.id);
    switch (selectedCells_.onTap(cell)) {
    case Selection::Tap::Submit:
        return didFinishSelection(mainPlayer_.id);
    case Selection::Tap::Select:
        return select(target, *cell);
    case Selection::Tap::Ignore:
        return;
    }
}

void InputManager::select(const Engine::Weak<CellLook>& view, const Selection::Cell& cell) {
    selection_.clear();
    // Cells and views are parallel lists: entry k of one belongs to entry k of the other, as
    // paintSelection relies on.
    selectedCells_.add(cell);
    selectedCellViewSet_.push_back(view);
    view->become(Cell_Status::Touched);
    audio_.playEffect(Data::SFXData::punchCell);
    runtime_.dispatch(EventData::New_Cell_Get_Touched{});

    if (selectedCells_.size() < shortestWord)
        return;
    // Equality makes this go out once as a word grows: the letter that reaches the minimum sends
    // it, the next one does not.
    if (selectedCells_.size() == shortestWord)
        runtime_.dispatch(EventData::Met_Minimum_Required_Word_Letter{});

    const WordModel word = currentWord({});
    const bool isCorrect = selectedCells_.isCorrectWord(isWord(word), mainPlayer_.hasSelectedWord);
    if (isCorrect)
        runtime_.dispatch(EventData::Met_Correct_Word{word.cellModelSet});
    else
        runtime_.dispatch(EventData::Correct_Word_Rejected{});
    // The word is judged anew after each letter, so one more letter can turn a correct word into a
    // wrong one and stop the effect on all its cells.
    forSelectedViews(isCorrect ? &CellLook::showCorrectEffect : &CellLook::stopCorrectEffect);
}

void InputManager::clearSelection() {
    selection_.clear();
    // Clearing an empty selection sends no event.
    if (!selectedCells_.empty())
        runtime_.dispatch(EventData::Correct_Word_Rejected{});
    // Needs the views, so it runs before they are forgotten below.
    forSelectedViews(&CellLook::stopCorrectEffect);
    selectedCells_.clear();
    selectedCellViewSet_.clear();
}

// Submitting

void InputManager::didFinishSelection(const std::string& playerId, bool fromHint, Action then) {
    if (!cells_)
        return;
    // Ends earlier feedback before the selection is read, so that a word already shown as wrong is
    // not submitted again.
    resetWrongCells();

    // Gathered before the verdict, because an accepted word has its selection cleared before
    // onCorrectWord plays the effects.
    const CorrectWord word{.selectedCellViewSet = selectedCellViewSet_,
                           .currentWord = currentWord(playerId),
                           .isTutorial = isTutorial_,
                           .playerId = playerId,
                           .callbackFunction = then};
    switch (selectedCells_.onSubmit(isWord(word.currentWord), mainPlayer_.hasSelectedWord, fromHint)) {
    case Selection::Verdict::Accept:
        clearSelection();
        onCorrectWord(word);
        break;
    case Selection::Verdict::OfferJump:
        offerJump(word);
        break;
    case Selection::Verdict::Wrong:
        showWrongWord(std::move(then));
        break;
    }
    runtime_.dispatch(EventData::Release_Hint_Cells{});
}

/// A hint may sweep the selection away before the answer comes. A word that is paid for counts all the same.
void InputManager::offerJump(const CorrectWord& word) {
    // The lifetime tells whether the offered selection still stands. If it does, it is cleared
    // along with the footer; if not, a newer selection is not cleared on its account, and the
    // captured word is used.
    const auto accept = [this, word, offered = selection_.lifetime()] {
        if (offered.isAlive()) {
            clearSelection();
            runtime_.dispatch(EventData::Remove_Word_From_Footer{});
        }
        resetWrongCells();
        onCorrectWord(word);
    };
    // Acceptance is bound to the round, but refusal to the selection: once that has changed, there
    // is nothing left to show as wrong.
    runtime_.dispatch(EventData::Offer_Jump{
        .word = word.currentWord,
        .alertText = "دوست داری " + convertEnglishNumberToPersian(mainPlayer_.jumpCost) +
                     " سکه بدی و امتیاز این کلمه رو مال خودت کنی؟",
        .onSuccess = round_.guard(accept),
        .onFail = selection_.guard([this, then = word.callbackFunction] { showWrongWord(then); })});
}

void InputManager::showWrongWord(Action then) {
    selection_.clear();
    // The filled optional marks the feedback as running, even when the action inside it is empty.
    afterWrongWord_ = std::move(then);
    audio_.playEffect(Data::SFXData::wrongWord);
    paintSelection(Cell_Status::Wrong, Cell_Status::Wrong);
    runtime_.dispatch(EventData::Remove_Word_From_Footer{});
    // The cells look wrong from 0 to 100 ms and normal until 150 ms, when the selection is dropped
    // and the callback runs.
    selection_.after(wrongLookTime, [this] { paintSelection(Cell_Status::Normal, Cell_Status::Normal); });
    selection_.after(wrongWordTime, [this] { resetWrongCells(); });
}

/// Finishes the wrong-word feedback, if it is running.
void InputManager::resetWrongCells() {
    // Taken out before anything else happens, so a nested call finds nothing pending and the
    // callback runs once.
    const std::optional<Action> then = std::exchange(afterWrongWord_, std::nullopt);
    if (!then)
        return;
    // Owned cells get their Correct look back here, after the timer had painted them Normal. It
    // must precede clearSelection, which forgets the cells.
    paintSelection(Cell_Status::Normal, Cell_Status::Correct);
    clearSelection();
    if (*then)
        (*then)();
}

// Accepted words

void InputManager::onCorrectWord(const CorrectWord& params) {
    if (!cells_)
        return;
    audio_.playEffect(Data::SFXData::correctWord);
    playWordEffects(params);
    for (const CellModel& taken : params.currentWord.cellModelSet) {
        // Looked up anew, since a paid word is accepted some time after it was put together. A
        // cell that has gained an owner meanwhile keeps him.
        if (CellModel* cell = find(taken.id); cell && !cell->ownerId)
            cell->ownerId = params.playerId;
    }
    runtime_.dispatch(EventData::Correct_Word_Touched{.word = params.currentWord, .isTutorial = params.isTutorial});
    mainPlayer_.hasSelectedWord = true;
}

void InputManager::playWordEffects(const CorrectWord& word) {
    // The delay grows by one step per view. For three views the effects start at 100, 200 and 300
    // ms, the callback runs at 300 and the score appears at 450. Without views the callback has no
    // delay and no score is shown.
    Engine::Duration delay{};
    for (const auto& view : word.selectedCellViewSet) {
        delay += cellEffectStep;
        round_.after(delay, [this, view] { playCellEffect(view); });
    }
    round_.after(delay, [this, then = word.callbackFunction] {
        // By now the confirm key may be lit for the next word.
        if (selectedCells_.size() < shortestWord)
            runtime_.dispatch(EventData::Remove_Word_From_Footer{});
        if (then)
            then();
    });

    if (word.selectedCellViewSet.empty() || !word.selectedCellViewSet.back())
        return;
    const CellLook& last = *word.selectedCellViewSet.back();
    // The id and position are read now, because the view may be gone when the timer fires.
    round_.after(delay + scorePopUpDelay,
                 [this, id = last.cellId(), at = last.screenPosition(), scored = word.currentWord] {
                     runtime_.dispatch(EventData::Animate_Word_Score{id, scored, at.x, at.y});
                 });
}

/// Since the word was accepted, an opponent may have taken the cell or the player selected it again.
void InputManager::playCellEffect(const Engine::Weak<CellLook>& view) {
    const CellModel* cell = view ? find(view->cellId()) : nullptr;
    if (!cell)
        return;
    if (isOpponents(*cell)) {
        if (const auto color = colorCodes_.find(cell->ownerId.value_or("")); color != colorCodes_.end())
            view->become(Cell_Status::Opponent, color->second);
        return;
    }
    view->correctWordEffects();
    // The touched look returns only to a cell in the live selection, and not while that selection
    // is being shown as wrong.
    if (selectedCells_.contains(cell->id) && !afterWrongWord_)
        view->become(Cell_Status::Touched);
}

std::optional<WordModel> InputManager::onNewWordReceived(const Models::Replies::ReceivedWord& wordData, int colorCode) {
    if (!cells_ || !runtime_.scenes().isCurrent<Scenes::GameScene>())
        return std::nullopt;
    const std::string owner = wordData.ownerId.value_or("");
    // Remembered for playCellEffect, which may have to paint this owner's colour later.
    colorCodes_[owner] = colorCode;

    std::vector<CellModel> cells;
    EventData::Change_Cell_Color change{.wordStatus = Cell_Status::Correct};
    for (const auto& [id, received] : wordData.cellModelSet) {
        CellModel* cell = find(id);
        if (!cell)
            continue;
        // A hint cell keeps its owner and look, yet still counts as a letter of the returned word.
        if (!cell->isHint) {
            cell->ownerId = owner;
            change.cellsIdSet.push_back(id);
        }
        cells.push_back(*cell);
    }
    if (owner != mainPlayer_.id) {
        change.wordStatus = Cell_Status::Opponent;
        change.colorCode = colorCode;
    }
    runtime_.dispatch(change);
    return WordModel(std::move(cells), owner, 1, wordData.wordScore);
}

// The cells and the selection

CellModel* InputManager::find(int cellId) const {
    const auto cell = cells_->find(cellId);
    return cell == cells_->end() ? nullptr : &cell->second;
}

// A cell without an owner is not his, as an empty optional equals no string.
bool InputManager::isMine(const CellModel& cell) const {
    return cell.ownerId == mainPlayer_.id;
}

bool InputManager::isWord(const WordModel& word) const {
    return dictionary_.validate(word.wordText);
}

/// The cells as they stand now, with the letters that they show.
WordModel InputManager::currentWord(std::optional<std::string> owner) const {
    std::vector<CellModel> cells;
    cells.reserve(selectedCells_.size());
    // Selected ids were found in the set when tapped. An id no longer there would make at throw
    // std::out_of_range.
    for (const Selection::Cell& selected : selectedCells_.cells())
        cells.push_back(cells_->at(selected.id));
    return WordModel(std::move(cells), std::move(owner), coefficient_);
}

/// Looks follow the owners of now: a cell that an opponent took meanwhile keeps his colour.
void InputManager::paintSelection(Cell_Status freeCells, Cell_Status ownCells) {
    for (std::size_t k = 0; k < selectedCells_.size(); ++k) {
        const CellModel& cell = cells_->at(selectedCells_.cells()[k].id);
        if (selectedCellViewSet_[k] && !isOpponents(cell))
            selectedCellViewSet_[k]->become(cell.ownerId ? ownCells : freeCells);
    }
}

// Applies one CellLook method to the selected views and skips those that no longer exist.
void InputManager::forSelectedViews(void (CellLook::*effect)()) {
    for (const auto& view : selectedCellViewSet_) {
        if (view)
            (view.get()->*effect)();
    }
}

} // namespace Managers
