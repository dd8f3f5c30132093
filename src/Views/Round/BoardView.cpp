/*
 * Keeps a BoardCell for each cell of the board but makes views only for those near the scroll
 * window. Scrolling and scaling lead to followWindow, which tells views_ what part of the board is
 * visible. Events change the cells through find and cellsOf, whether or not a view exists. A
 * hinted word is played by timers in hintedWords_ and then handed to the input manager. Once laid
 * out, cells_ must neither grow nor change its order, since views and timers refer into it.
 */
#include "Views/Round/BoardView.h"

#include "Engine/Display/Stage.h"
#include "Engine/Widgets/ScrollView.h"
#include "Managers/AudioManager.h"
#include "Managers/InputManager.h"
#include "Models/BoardModel.h"
#include "Utils/ToolBox/StringTools.h"
#include "Views/Round/CellMarks.h"
#include "Views/Round/CellView.h"
#include "Views/Round/PopUpText.h"

#include <algorithm>
#include <cmath>

namespace Views {
namespace {

using Status = Constants::Cell_Status;

constexpr Engine::Duration hintedLetterInterval = 200ms;
constexpr Engine::Duration hintedWordTime = 1000ms;
/// Any later, and a letter of a very long word would turn selected after it had been accepted, and stay so.
constexpr Engine::Duration lastHintedLetter = 2000ms;
/// Cells are made this far beyond the window on each side, in cells, so that a slow drag finds them made. Any further,
/// and a bigger board would have more of them than the standard one has.
constexpr double cellsOfReach = 0.5;

} // namespace

// The scroll view, the board group and its layers each need the one before, so the class must
// declare them in this order. Marks of correct words are added before the cells and lie behind
// them; hint marks are added after and lie in front. aboveScene_ hangs on the stage and not on
// this view.
BoardView::BoardView(const Context& context, const Params& params)
    : ParentView(context, params.at, "board"), inputManagerObject_(params.inputManagerObject),
      playerId_(params.playerId), numberOfRows_(params.board.numberOfRows), numberOfColumns_(params.board.numberOfCols),
      boardSize_(Size{1.0 * numberOfColumns_, 1.0 * numberOfRows_} * (theme.cellSize + theme.cellMargin)),
      hintedWords_(makeScope()), aboveScene_(scope.keep(runtime().stage().aboveScenes().add<Group>())),
      scrollView_(buildScrollView()), boardGroup_(scrollView_.content().add<Group>()),
      correctWordMarks_(boardGroup_.add<CellMarks>(ui)), cellLayer_(boardGroup_.add<Group>()),
      hintMarks_(boardGroup_.add<CellMarks>(ui)), views_(cellLayer_) {
    listen();
    runtime().dispatch(EventData::Update_Scroll_Position{.rowIndex = 1, .columnIndex = 1});
    layOutCells(params.board);
}

Engine::ScrollView& BoardView::buildScrollView() {
    const Size window{ui.screen().width,
                      ui.screen().height - theme.gameSceneHeaderHeight - theme.gameSceneFooterHeight};
    // The top left cell is reported when a touch ends, not at each step of a scroll, while the
    // views follow each step.
    const auto reportRelease = [this](const TouchEvent& touch) {
        if (touch.phase == TouchEvent::Phase::Ended)
            reportTopLeftCell(scrollView_.contentPosition());
    };
    return add<Engine::ScrollView>({.size = window,
                                    .at = window.center(),
                                    .scrolling = {.friction = 0.6},
                                    .listener = reportRelease,
                                    .onScroll = [this] { followWindow(); }});
}

void BoardView::layOutCells(const Models::BoardModel& board) {
    const double pitch = theme.cellSize + theme.cellMargin;
    // cells_ has to come out in order of id, from 1 and without gaps, row by row, because find and
    // make turn ids and grid indexes straight into places in it. Indexes start at 1 too: with a
    // pitch of 50, column 3 has its centre at 2.5 * 50 = 125.
    for (const auto& [cellId, cell] : board.cellsData)
        cells_.emplace_back(cellId, cell.letterId, Point{cell.indexes.j - 0.5, cell.indexes.i - 0.5} * pitch,
                            cellLayer_);
    scrollView_.setScrollSize(boardSize_);

    // Half of what the window has left over: a window of 400 and a board of 300 give 50, which
    // centres the board. A board larger than the window gives a negative value and starts at 0.
    const Point spare = scrollView_.size().center() - boardSize_.center();
    boardGroup_.setPosition(std::max(spare.x, 0.0), std::max(spare.y, 0.0));
    const auto make = [this](Group& layer, std::size_t index) -> DisplayObject& {
        BoardCell& cell = cells_[index];
        auto& view = layer.add<CellView>(
            ui, {.cell = cell, .coefficient = coefficient_, .scrollView = scrollView_, .fireWorks = aboveScene_});
        cell.setView(view);
        return view;
    };
    views_.reset({.pitch = pitch,
                  .count = static_cast<std::size_t>(numberOfRows_),
                  .make = make,
                  .reach = cellsOfReach * pitch,
                  .columns = static_cast<std::size_t>(numberOfColumns_),
                  .columnPitch = pitch},
                 {});
    followWindow();
    // A board that fits both ways with room to spare sends counts of 0 for row and column.
    if (spare.x > 0 && spare.y > 0)
        computeTopLeftCell({});
}

void BoardView::followWindow() {
    // The window, in the board's own units.
    const Engine::Transform toBoard = boardGroup_.transform();
    // Scrolled content has a negative position, so its negation is the window's corner in the
    // content; unmap then takes out the group's shift and scale. With the content at -200, a scale
    // of 0.5 and no shift, the corner is at 400 on the board, and a window 400 wide reaches to
    // 1200.
    const Point corner = toBoard.unmap(scrollView_.contentPosition() * -1);
    const Point far =
        toBoard.unmap(scrollView_.contentPosition() * -1 + Point{scrollView_.width(), scrollView_.height()});
    views_.follow({corner.x, corner.y, far.x, far.y});
}

void BoardView::listen() {
    using namespace EventData;
    scope.listen([this](const Change_Cell_Color& event) { changeCellColor(event); });
    scope.listen([this](const Hint_New_Word& event) { hintNewWord(event); });
    scope.listen([this](const Met_Correct_Word& event) { metCorrectWord(event); });
    scope.listen([this](const Change_Letter_Score& event) { onChangeLetterScore(event.coefficient); });
    scope.listen([this](const Animate_Word_Score& event) { animateWordScore(event); });
    scope.on<Correct_Word_Rejected>([this] { removeMetCorrectWordAnimation(); });
    scope.on<Cancel_Hint>([this] { removeHintAnimation(); });
}

// The cells

BoardCell* BoardView::find(int cellId) {
    // Ids count from 1, so id 1 is the first element. Zero, a negative id or one past the end
    // gives null; the signed size keeps the comparison right for negative ids.
    return cellId >= 1 && cellId <= std::ssize(cells_) ? &cells_[static_cast<std::size_t>(cellId - 1)] : nullptr;
}

std::vector<BoardCell*> BoardView::cellsOf(std::span<const int> cellIds) {
    std::vector<BoardCell*> found;
    for (const int cellId : cellIds)
        found.push_back(find(cellId));
    // Unknown ids drop out here, so callers need no null check. The other cells keep the order of
    // the ids, which playHintedWord needs to play the letters in turn.
    std::erase(found, nullptr);
    return found;
}

std::vector<BoardCell*> BoardView::cellsOf(const std::vector<Models::CellModel>& cells) {
    std::vector<int> cellIds(cells.size());
    std::ranges::transform(cells, cellIds.begin(), &Models::CellModel::id);
    return cellsOf(cellIds);
}

std::vector<Engine::Point> BoardView::positionsOf(const std::vector<Models::CellModel>& cells) {
    std::vector<Point> positions;
    for (const BoardCell* cell : cellsOf(cells))
        positions.push_back(cell->position());
    return positions;
}

void BoardView::setBoardEnabled(bool isEnabled) {
    for (BoardCell& cell : cells_)
        cell.setEnabled(isEnabled);
}

void BoardView::updateCellViewById(int cellId, std::optional<int> colorCode) {
    if (BoardCell* cell = find(cellId))
        cell->become(colorCode ? Status::Opponent : Status::Correct, colorCode);
}

void BoardView::changeCellColor(const EventData::Change_Cell_Color& event) {
    for (BoardCell* cell : cellsOf(event.cellsIdSet)) {
        // Without a colour only the filter changes, which is what the cell shows. Its status,
        // which decides whether a touch punches it, stays as it was.
        if (event.colorCode)
            cell->become(Status::Opponent, event.colorCode);
        else
            cell->setFilter(event.wordStatus, {});
    }
}

void BoardView::highlightWord(std::span<const int> cellIds) {
    std::ranges::for_each(cellsOf(cellIds), &BoardCell::highlight);
}

void BoardView::removeHighlight(std::span<const int> cellIds) {
    std::ranges::for_each(cellsOf(cellIds), &BoardCell::removeHighlight);
}

void BoardView::pointAtCell(int cellId) {
    if (BoardCell* cell = find(cellId))
        cell->pointAt();
}

void BoardView::finish() {
    setBoardEnabled(false);
    setScaleAndScrollToPosition(theme.gameSceneBoardFinalScale, {});
    removeHintAnimation();
    correctWordMarks_.clear();
    // A hinted word may still be under way; dropping its timers keeps it from marking letters or
    // being handed in after the end.
    hintedWords_.clear();
    aboveScene_.removeChildren();
}

// Scrolling

void BoardView::findSuitablePosAndScrollToIt(int cellId, double scale) {
    const BoardCell* cell = find(cellId);
    if (!cell)
        return;
    // Moves the cell to the middle of the screen, measured from below the header. On a screen of
    // 400 by 800 with a header of 100, a cell at 500, 700 asks for 200 - 500 = -300 and 400 - 100
    // - 700 = -400.
    const Point centered = ui.screen().center() - Point{0, theme.gameSceneHeaderHeight} - cell->position();
    // With a window of 400 and a board of 1000 the lowest position is -600: -700 becomes -600 and
    // 50 becomes 0. A board smaller than the window has a lowest position above 0 and ends at 0;
    // std::clamp would not allow such bounds.
    const auto withinEdges = [](double wanted, double lowest) { return std::min(std::max(wanted, lowest), 0.0); };
    setScaleAndScrollToPosition(scale, {withinEdges(centered.x, scrollView_.width() - boardSize_.width),
                                        withinEdges(centered.y, scrollView_.height() - boardSize_.height)});
}

void BoardView::setScaleAndScrollToPosition(double scale, Point position) {
    scrollView_.setScrollSize(boardSize_ * scale);
    boardGroup_.setScale(scale);
    // A new scale changes which cells are visible even if the content does not move, so the views
    // have to follow here as well.
    followWindow();
    scrollView_.scrollTo(position, 70ms);
    // The scroll takes 70 ms, so the report uses the target and not the position the content has
    // now.
    reportTopLeftCell(position);
}

EventData::Visible_Top_Left_Cell_Get_Changed BoardView::computeTopLeftCell(Point contentPosition) {
    // Counts the cells that are scrolled away, a started one as whole: with cells of 50, an offset
    // of -120 gives 3 and 0 gives 0. The sign is lost, so a pull past the start counts like a
    // scroll.
    const auto count = [this](double offset) { return static_cast<int>(std::ceil(std::abs(offset) / theme.cellSize)); };
    const EventData::Visible_Top_Left_Cell_Get_Changed counts{.topLeftVisibleCellRowIndex = count(contentPosition.y),
                                                              .topLeftVisibleCellColumnIndex =
                                                                  count(contentPosition.x)};
    runtime().dispatch(counts);
    return counts;
}

void BoardView::reportTopLeftCell(Point contentPosition) {
    // For that reason a position above 0 is reported as cell 1. Otherwise the count is held within
    // the board: with 20 rows, 0 becomes 1 and 23 becomes 20.
    const auto [rows, columns] = computeTopLeftCell(contentPosition);
    // The counts leave out the margins and the board can be pulled past its ends, so they may name no cell.
    runtime().dispatch(EventData::Update_Scroll_Position{
        .rowIndex = contentPosition.y > 0 ? 1 : std::clamp(rows, 1, numberOfRows_),
        .columnIndex = contentPosition.x > 0 ? 1 : std::clamp(columns, 1, numberOfColumns_)});
}

// Hints and words

void BoardView::hintNewWord(const EventData::Hint_New_Word& event) {
    removeHintAnimation();
    // A hint with a middle cell is played as a found word. One without it only ripples over its
    // cells, and not while a correct word is glowing.
    if (event.middleCellId) {
        // The word and the cell are copied, because the callback may run when the event no longer
        // exists.
        const auto play = [this, word = event.word, middle = *event.middleCellId] { playHintedWord(word, middle); };
        inputManagerObject_.didFinishSelection(playerId_, true, hintedWords_.guard(play));
    } else if (correctWordMarks_.isEmpty()) {
        hintMarks_.ripple(positionsOf(event.word.cellModelSet), event.color);
    }
}

// Brings the word into view at full scale, turns its letters to Touched one after another and
// hands the word to the input manager as if the player had found it.
void BoardView::playHintedWord(const Models::WordModel& word, int middleCellId) {
    findSuitablePosAndScrollToIt(middleCellId, 1);

    Managers::InputManager::CorrectWord found{.currentWord = word, .playerId = playerId_};
    Engine::Duration delay{};
    for (BoardCell* cell : cellsOf(word.cellModelSet)) {
        found.selectedCellViewSet.emplace_back(*cell, cell->lifetime());
        if (CellView* view = cell->view())
            view->createFireWork();
        // The letters start at 0, 200, 400 ms and so on; the eleventh starts at 2000, and those
        // after it start together with it. The view is looked up again when the timer fires, since
        // scrolling may have made or removed it by then.
        hintedWords_.after(std::min(delay, lastHintedLetter), [cell] {
            cell->become(Status::Touched);
            if (CellView* view = cell->view())
                view->punch();
        });
        delay += hintedLetterInterval;
    }
    // The time runs from the start of the play and not from the last letter. The found word is a
    // local, so the timer takes a copy.
    hintedWords_.after(hintedWordTime, [this, found] { inputManagerObject_.onCorrectWord(found); });
}

// Clears only the marks; the timers of a hinted word in play run on.
void BoardView::removeHintAnimation() {
    hintMarks_.clear();
}

void BoardView::metCorrectWord(const EventData::Met_Correct_Word& event) {
    ui.audio.playEffect(Data::SFXData::validWordSelection);
    // This must come before the glow, or it would clear the new marks. It also cancels the hint,
    // so a ripple does not stay under a glowing word.
    removeMetCorrectWordAnimation();
    correctWordMarks_.glow(positionsOf(event.cellModelSet), theme.metCorrectWordRectColor);
}

void BoardView::removeMetCorrectWordAnimation() {
    correctWordMarks_.clear();
    // This view listens for the event too and clears its hint marks through it.
    runtime().dispatch(EventData::Cancel_Hint{});
}

void BoardView::onChangeLetterScore(int coefficient) {
    if (coefficient > 1) {
        aboveScene_
            .add<PopUpText>(ui, {.text = convertEnglishNumberToPersian(coefficient) + "X", .at = ui.screen().center()})
            .play(0, Easing::linear);
    }
    // Kept for the cells out of reach: their views get it when they are made, while those that
    // exist are updated below.
    coefficient_ = coefficient;
    for (BoardCell& cell : cells_) {
        if (CellView* view = cell.view())
            view->updateScore(coefficient);
    }
}

void BoardView::animateWordScore(const EventData::Animate_Word_Score& event) {
    auto& popUp = add<PopUpText>(ui, {.text = convertEnglishNumberToPersian(event.word.score),
                                      .color = theme.wordScoreFontColor,
                                      .at = {event.numberOfCellX, event.numberOfCellY - theme.gameSceneHeaderHeight}});
    // At a side of the screen it steps inwards by its own width, which leaves room for it to grow.
    const double room = std::min(popUp.textWidth(), ui.screen().width / 2);
    const double edge = theme.cellSize / 2;
    if (popUp.x() <= edge)
        popUp.setX(popUp.x() + room);
    else if (popUp.x() >= ui.screen().width - edge)
        popUp.setX(popUp.x() - room);
    // On a screen 400 wide, with a text of 60 and an edge of 25, x = 20 steps to 80 and 390 to
    // 330, while 40 takes no step and is moved to 60 here. Since the room is at most half the
    // screen, the lower bound cannot pass the upper one.
    popUp.setX(std::clamp(popUp.x(), room, ui.screen().width - room));
    popUp.play(0.9, Easing::outBack);
}

} // namespace Views
