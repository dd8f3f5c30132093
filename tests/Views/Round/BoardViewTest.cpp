/*
 * Drives a board view on a simulated device with taps, drags, hints and game events, then checks
 * what is drawn and which events come back. Each test calls open, which builds the model, gives
 * its cells to the input manager and puts the view on the stage. The fixture's listeners write the
 * board's events into vectors, which tests compare with the expected ids and positions. Tests
 * advance the device's time by hand, so the waits between steps decide which moment of an
 * animation is seen.
 */
#include "Views/Round/BoardView.h"

#include "Managers/DictionaryManager.h"
#include "Managers/InputManager.h"
#include "Models/BoardModel.h"
#include "Models/PlayerModel.h"
#include "Support/Screen.h"
#include "Support/UiTest.h"
#include "Views/Round/CellView.h"

#include <numeric>

namespace Tests {
namespace {

using namespace EventData;
using Engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

/// A board under the real rules. Its first three cells spell a word, and all others hold the letter that scores 8.
struct BoardViewTest : UiTest {
    BoardViewTest() {
        player.id = "7";
        ears.listen([this](const Cell_Touched& event) { touched.push_back(event.target->cellId()); });
        ears.listen([this](const Correct_Word_Touched& event) { accepted.push_back(event.word.length); });
        ears.listen([this](const Update_Scroll_Position& at) { reported.emplace_back(at.rowIndex, at.columnIndex); });
        ears.listen([this](const Visible_Top_Left_Cell_Get_Changed& at) {
            counted.emplace_back(at.topLeftVisibleCellRowIndex, at.topLeftVisibleCellColumnIndex);
        });
    }

    Views::BoardView& open(int side) { return open(side, side); }
    // Cells are numbered row by row from 1, so row r, column c of a board with n columns has the
    // id (r - 1) * n + c. On a 20 by 20 board, id 43 is row 3, column 3. A board opened earlier
    // stays on the stage, which lets a test compare two.
    Views::BoardView& open(int rows, int columns) {
        std::vector<int> letters{15, 32, 12};
        letters.resize(static_cast<std::size_t>(rows) * columns, 20);
        const Models::BoardModel model(rows, columns, letters);
        // emplace leaves an id that is already present alone, so without this the cells of an
        // earlier board would survive under the same ids.
        cells.clear();
        for (const auto& [id, cell] : model.cellsData)
            cells.emplace(id, cell);
        input.setCellModelSet(cells);
        return stage.add<Views::BoardView>(ui, {model, input, player.id, {0, ui.theme.gameSceneHeaderHeight}});
    }

    Views::CellView& cell(int id) {
        // Takes the first match on the whole stage, so the cell must have a view at this moment.
        // On a scrolled board that holds only for cells in or near the window; hasView asks
        // without needing one.
        return dynamic_cast<Views::CellView&>(*allIn(stage, "cell" + std::to_string(id)).at(0));
    }
    Point at(int id) { return cell(id).screenPosition(); }
    void tap(std::initializer_list<int> ids) {
        for (const int id : ids)
            device.tapAt(at(id));
    }
    // Without a middle the word is only marked, as a free hint. With one, the board scrolls
    // towards that cell and plays the word by itself. The letters come from cells, so open must
    // have run first.
    void hint(const std::vector<int>& ids, std::optional<int> middle = {}) {
        std::vector<Models::CellModel> letters;
        for (const int id : ids)
            letters.push_back(cells.at(id));
        runtime.dispatch(Hint_New_Word{Models::WordModel(letters, player.id), ui.theme.freeHintCellColor, middle});
    }
    /// Hands the board a touch, moves it this far, and lets go without momentum.
    void scrollBy(Point way) {
        const Point grabbed{171, 300};
        // The move to the grabbed point is 11 sideways, just over the 10 that a cell's touch
        // tolerates, so the board takes over there and the distance counts from that point. The
        // 200 ms of holding still keep the release from throwing the board.
        device.press({160, 300});
        device.moveTo(grabbed);
        device.moveTo(grabbed + way);
        device.advance(200ms);
        device.release(grabbed + way);
    }
    [[nodiscard]] static int cellViewsIn(const Engine::Group& board) {
        int views = 0;
        board.forEachDescendant([&views](Engine::DisplayObject& object) {
            views += dynamic_cast<Views::CellView*>(&object) != nullptr ? 1 : 0;
        });
        return views;
    }
    [[nodiscard]] bool hasView(int id) const { return !allIn(stage, "cell" + std::to_string(id)).empty(); }
    // The shrinking and turning happen on the cell's second child, so a default transform there
    // means that no animation has left a trace.
    bool isAtRest(int id) {
        const Engine::Transform& face = cell(id).children().at(1)->transform();
        return face == Engine::Transform();
    }

    Models::PlayerModel player{device.system.info(), Constants::Stores::Bazaar};
    Managers::DictionaryManager dictionary{device.files};
    Managers::InputManager::CellModelSet cells;
    // Built from the dictionary and the player, which therefore have to be declared above it.
    Managers::InputManager input{runtime, audio, dictionary, player};
    Engine::Scope ears{runtime};
    std::vector<int> touched;
    std::vector<int> accepted;
    // Kept apart from counted because the two events disagree at the edges: a board at its start
    // gives 1, 1 here and 0, 0 there.
    std::vector<std::pair<int, int>> reported;
    std::vector<std::pair<int, int>> counted;
};

TEST_F(BoardViewTest, ASmallBoardIsCentredAndReportsItsCorner) {
    const auto& board = open(5);
    // Id 13 is row 3, column 3, the exact middle of 5 by 5.
    EXPECT_NEAR((at(13) - board.contentBounds().center()).length(), 0, 0.01);
    EXPECT_THAT(reported, ElementsAre(Pair(1, 1)));
    EXPECT_THAT(counted, ElementsAre(Pair(0, 0)));
}

TEST_F(BoardViewTest, OnlyASidewaysDragOfMoreThanTenTakesTheTouchFromACell) {
    open(20);
    const Point start = at(43);
    // Exactly 10 sideways is still a touch, and so is a long way straight down: both end up as
    // touches of cell 43.
    device.drag(start, start + Point{-10, 0});
    device.drag(start, start + Point{0, 200});
    EXPECT_THAT(touched, ElementsAre(43, 43));

    device.drag(start, start + Point{-11, 0});
    device.drag({start.x, 40}, start); // From the header.
    EXPECT_THAT(touched, SizeIs(2));
}

TEST_F(BoardViewTest, AMarginBelongsToTheNearerCellEvenWhileThatIsShrunk) {
    open(5);
    tap({1, 2, 3});
    device.advance(300ms);
    touched.clear();
    // Cells 2 and 3 are neighbours in a row, so half a unit to either side of the midpoint is
    // enough to change which one is nearer.
    const Point between = (at(2) + at(3)) * 0.5;
    device.tapAt(between - Point{0.5, 0});
    device.tapAt(between + Point{0.5, 0});
    EXPECT_THAT(touched, ElementsAre(2, 3));
}

TEST_F(BoardViewTest, AReleasedDragReportsTheTopLeftCell) {
    auto& board = open(20);
    scrollBy({-60, -120});
    EXPECT_THAT(counted.back(), Pair(3, 2));
    EXPECT_THAT(reported.back(), Pair(3, 2));

    // Added to the first drag this asks for -60 + 110 = 50 across and -120 + 280 = 160 down,
    // beyond the first cell. The reported position stops at 1, 1, while the other event still
    // reflects the overshoot.
    scrollBy({110, 280}); // Past the start.
    EXPECT_THAT(counted.back(), Pair(2, 1));
    EXPECT_THAT(reported.back(), Pair(1, 1));

    board.finish();
    EXPECT_THAT(counted.back(), Pair(0, 0));
    EXPECT_THAT(reported.back(), Pair(1, 1));
}

TEST_F(BoardViewTest, ABoardOfAnySizeHasNoMoreCellViewsThanTheStandardOne) {
    auto& standard = open(14, 10);
    auto& board = open(100, 100);
    EXPECT_GT(cellViewsIn(standard), 0);
    EXPECT_LE(cellViewsIn(board), cellViewsIn(standard));

    // With the same parts of cells showing at the edges of the window, wherever the big board is scrolled.
    const double pitch = ui.theme.cellSize + ui.theme.cellMargin;
    for (const Point offset : {Point{0, 0}, Point{20, 40}, Point{45, 10}, Point{30, 30}, Point{10, 50}}) {
        // Both boards are moved by whole pitches plus the same offset, so the window's edges cut
        // their cells alike and the two counts can be compared.
        standard.setScaleAndScrollToPosition(1, Point{-pitch, -2 * pitch} - offset);
        for (const double across : {2.0, 50.0, 92.0}) {
            board.setScaleAndScrollToPosition(1, Point{-across, -across} * pitch - offset);
            device.advance(100ms);
            EXPECT_LE(cellViewsIn(board), cellViewsIn(standard)) << across << " " << offset.x << ", " << offset.y;
        }
    }
    // Scrolled by 92 cells each way, the big board begins at row 93, column 93, which is id 9293.
    // The standard board has only 140 cells, so this view must belong to the big one. The search
    // for cell 1 covers both boards, and both have scrolled past it.
    EXPECT_TRUE(hasView(92 * 100 + 93));
    EXPECT_FALSE(hasView(1));
}

TEST_F(BoardViewTest, ACellThatScrollsAwayAndBackShowsWhatHappenedToItMeanwhile) {
    auto& board = open(40);
    tap({1, 2, 3}); // A word: the cells shrink.
    device.advance(300ms);
    // Cell 4 changes while it has a view, cell 5 below after the board has scrolled away. Both
    // must look right on return, so a cell's state cannot live in its view alone.
    runtime.dispatch(Change_Cell_Color{{4}, Constants::Cell_Status::Opponent, 2});
    board.setScaleAndScrollToPosition(1, {-1000, -1000});
    device.advance(100ms);
    ASSERT_FALSE(hasView(1));
    runtime.dispatch(Change_Cell_Color{{5}, Constants::Cell_Status::Opponent, 3});

    board.setScaleAndScrollToPosition(1, {});
    device.advance(100ms);
    EXPECT_FALSE(isAtRest(1));
    EXPECT_EQ(imageIn(cell(1)), "touched.png");
    EXPECT_EQ(imageIn(cell(4)), "player2.png");
    EXPECT_EQ(imageIn(cell(5)), "player3.png");

    board.setScaleAndScrollToPosition(1, {-1000, -1000});
    device.advance(100ms);
    input.didFinishSelection(player.id); // Accepted while out of sight.
    device.advance(1s);
    board.setScaleAndScrollToPosition(1, {});
    device.advance(100ms);
    EXPECT_THAT(accepted, ElementsAre(3));
    for (const int id : {1, 2, 3}) {
        EXPECT_TRUE(isAtRest(id)) << id;
        EXPECT_EQ(imageIn(cell(id)), "correct.png") << id;
    }
    // The fourth touch shows that cell 1 still answers after its view has gone and come back.
    tap({1});
    EXPECT_THAT(touched, ElementsAre(1, 2, 3, 1));
}

TEST_F(BoardViewTest, ATapIsDrawnInTheNextFrameAndRepaintsLittle) {
    open(40);
    // The cost of painting the newly opened board is the measure: the tap may repaint less than a
    // twentieth of it.
    const int wholeScreen = device.paint();
    const Point onTile = at(42) - Point{15, 10};
    const Engine::Color before = device.colorAt(onTile);
    tap({42});
    device.frame();
    EXPECT_LT(device.paint(), wholeScreen / 20);
    EXPECT_NE(device.colorAt(onTile), before);
}

TEST_F(BoardViewTest, AFreeHintPulsesUntilATouchAndGivesWayToAValidSelection) {
    open(5);
    // Taken after open, so that the board's own share is included and only what the hint adds has
    // to disappear again.
    const Census still(runtime);
    hint({6, 7, 8});
    device.advance(10'100ms + 250ms);
    ASSERT_THAT(allIn(stage, "hintMark"), SizeIs(3));
    // Neighbouring marks differ in size at the same instant, so the pulse runs along the word
    // instead of swelling all letters together.
    EXPECT_NEAR(allIn(stage, "hintMark")[0]->xScale(), 1.25, 0.01);
    EXPECT_NEAR(allIn(stage, "hintMark")[1]->xScale(), 1.15, 0.01);
    runtime.dispatch(Cancel_Hint{});
    EXPECT_EQ(Census(runtime), still);

    hint({6, 7, 8});
    tap({1});
    EXPECT_THAT(allIn(stage, "hintMark"), IsEmpty());
    // Together with the tap on 1 this completes the valid word, so the hint that follows is
    // ignored. The fourth letter, tapped below, makes the selection invalid and takes its marks
    // away.
    tap({2, 3});
    hint({6, 7, 8});
    EXPECT_THAT(allIn(stage, "hintMark"), IsEmpty());
    EXPECT_THAT(allIn(stage, "wordMark"), SizeIs(3));
    EXPECT_EQ(device.audio.count("validWordSelection"), 1);
    tap({4});
    EXPECT_THAT(allIn(stage, "wordMark"), IsEmpty());
}

TEST_F(BoardViewTest, APaidHintScrollsToItsWordAndPlaysItLetterByLetter) {
    const auto& board = open(20);
    // These are the last three cells of the last row, so 399 cannot be brought to the centre. The
    // scroll ends with cell 400 in the board's corner. After 360 ms the middle letter has been
    // played and the last one has not.
    hint({398, 399, 400}, 399);
    device.advance(150ms + 210ms); // The empty selection is settled first.
    EXPECT_NEAR(cell(400).contentBounds().right, board.contentBounds().right, 0.01);
    EXPECT_NEAR(cell(400).contentBounds().bottom, board.contentBounds().bottom, 0.01);
    EXPECT_EQ(imageIn(cell(399)), "touched.png");
    EXPECT_EQ(imageIn(cell(400)), "normal.png");

    // Id 211 is row 11, column 11, far enough from the edges to be centred. The first word is
    // accepted between 780 and 800 ms after this dispatch, and by the end there are two, as many
    // as the hints given.
    hint({210, 211, 212}, 211);
    device.advance(780ms);
    EXPECT_THAT(accepted, IsEmpty());
    device.advance(20ms);
    EXPECT_THAT(accepted, ElementsAre(3));
    EXPECT_NEAR((at(211) - ui.screen().center()).length(), 0, 0.01);
    device.advance(1s);
    EXPECT_THAT(accepted, ElementsAre(3, 3));
}

TEST_F(BoardViewTest, EveryLetterOfAVeryLongHintEndsAsThePlayersOwn) {
    auto& board = open(20);
    std::vector<int> word(18);
    // Ids 21 to 38 are the first 18 columns of row 2.
    std::iota(word.begin(), word.end(), 21);
    hint(word, 30);
    device.advance(5s);
    for (const int id : word) { // The word reaches beyond the screen, where the cells are made as they come in.
        board.findSuitablePosAndScrollToIt(id, 1);
        device.advance(100ms);
        EXPECT_EQ(imageIn(cell(id)), "correct.png") << id;
    }
}

TEST_F(BoardViewTest, SparksComeOutOfTheCellOnAScrolledBoard) {
    open(20);
    scrollBy({-20, -15});
    tap({1, 2, 3});
    input.didFinishSelection(player.id);
    device.advance(100ms);

    int sparks = 0;
    // Sparks live in a layer above the scenes, not in the board, so their place has to take the
    // scroll into account. Groups are skipped to count only the objects they hold.
    runtime.stage().aboveScenes().forEachDescendant([&](Engine::DisplayObject& object) {
        if (!object.asGroup()) {
            ++sparks;
            EXPECT_NEAR((object.localToContent() - at(1)).length(), 0, 0.01);
        }
    });
    EXPECT_GE(sparks, 10);
}

TEST_F(BoardViewTest, NoCellIsLeftShrunkTurnedOrMiscolouredByHastyPlay) {
    open(5);
    // The fixed seed repeats the same 600 steps in each run, so a failure can be reproduced. Waits
    // of 0 to 130 ms let new taps fall into animations that are still running.
    Engine::Random random(5);
    for (int step = 0; step < 600; ++step) {
        switch (random.integer(0, 9)) {
        case 0:
            tap({1, 2, 3});
            break;
        case 1:
            input.didFinishSelection(player.id);
            player.hasSelectedWord = false; // So that the same word is accepted again.
            break;
        default:
            tap({random.integer(1, 8)});
        }
        device.advance(std::chrono::milliseconds(random.integer(0, 130)));
    }
    // Settles whatever selection the last step left open; the 3 s then let the animations end
    // before the cells are judged.
    input.didFinishSelection(player.id);
    device.advance(3s);

    // Without accepted words the run would prove little about how cells recover.
    EXPECT_THAT(accepted, SizeIs(testing::Gt(1)));
    for (int id = 1; id <= 8; ++id) {
        EXPECT_TRUE(isAtRest(id)) << id;
        EXPECT_EQ(imageIn(cell(id)), cells.at(id).ownerId ? "correct.png" : "normal.png") << id;
    }
}

TEST_F(BoardViewTest, WordsFromTheServerColourTheCellsThatExist) {
    open(5);
    // A 5 by 5 board has the ids 1 to 25, so -1, 0 and 26 must be passed over without stopping
    // cell 4 from being coloured.
    runtime.dispatch(Change_Cell_Color{{-1, 0, 4, 26}, Constants::Cell_Status::Opponent, 3});
    runtime.dispatch(Change_Cell_Color{{5}, Constants::Cell_Status::Correct, {}});
    EXPECT_EQ(imageIn(cell(4)), "player3.png");
    EXPECT_EQ(imageIn(cell(5)), "correct.png");

    tap({4, 5});
    device.advance(50ms);
    // Both taps are reported, but only the player's own cell 5 reacts by shrinking; the opponent's
    // cell 4 stays still.
    EXPECT_TRUE(isAtRest(4));
    EXPECT_FALSE(isAtRest(5));
    EXPECT_THAT(touched, ElementsAre(4, 5));
}

TEST_F(BoardViewTest, TheScoreBoostIsAnnouncedAndShownOnEveryCell) {
    open(5);
    runtime.dispatch(Change_Letter_Score{2});
    EXPECT_TRUE(device.shows("۲X"));
    // Cell 25 holds the letter that scores 8, so a boost of 2 shows 16.
    EXPECT_THAT(textsIn(cell(25)), ElementsAre("ظ", "۱۶"));

    device.advance(1s);
    // Going back to 1 restores the 8 and is not announced with a pop-up.
    runtime.dispatch(Change_Letter_Score{1});
    EXPECT_THAT(allIn(runtime.stage().root(), "popUp"), IsEmpty());
    EXPECT_THAT(textsIn(cell(25)), ElementsAre("ظ", "۸"));
}

TEST_F(BoardViewTest, AScorePopsUpWithinTheScreenForASecond) {
    open(5);
    const Models::WordModel word({}, {}, 1, 288);
    // The places run from far off the left edge to near the right one, so the pop-up has to be
    // pushed inwards at some of them.
    for (const double x : {-200.0, 20.0, 28.0, 160.0, 300.0}) {
        runtime.dispatch(Animate_Word_Score{1, word, x, 300});
        device.advance(990ms);
        const Engine::Box popUp = device.get("popUp").contentBounds();
        EXPECT_TRUE(device.shows("۲۸۸"));
        EXPECT_GE(popUp.left, 0) << x;
        EXPECT_LE(popUp.right, ui.screen().width) << x;
        // Completes the second: the pop-up is still there at 990 ms and gone at 1000.
        device.advance(10ms);
        EXPECT_EQ(device.find("popUp"), nullptr);
    }
}

TEST_F(BoardViewTest, OnADisabledBoardOnlyThePointedCellCounts) {
    auto& board = open(5);
    // Stored as negative ids to tell this event from an ordinary touch in the same list. The
    // second tap on 7 adds only the ordinary one.
    ears.listen([this](const Tutorial_New_Cell_Touched& event) { touched.push_back(-event.id); });
    board.setBoardEnabled(false);
    board.pointAtCell(7);
    device.advance(2s);
    device.tapAt(at(13) - Point{20, 20}); // Under the pointer's hand.
    tap({7, 7});
    EXPECT_THAT(touched, ElementsAre(7, -7, 7));
    EXPECT_EQ(device.find("pointer"), nullptr);
}

TEST_F(BoardViewTest, RemovedInFullSwingItLeavesNothingBehind) {
    // The fixture's own listeners exist already and are counted on both sides, so the difference
    // comes down to what is opened and started below.
    const Census before(runtime);
    auto& board = open(5);
    board.highlightWord(std::vector{20, 21});
    board.pointAtCell(20);
    tap({1, 2, 3});
    hint({11, 12, 13}, 12);
    runtime.dispatch(Change_Letter_Score{2});
    device.advance(500ms);

    board.removeSelf();
    input.removeListenersAndCleanTimers();
    EXPECT_EQ(Census(runtime), before);
}

} // namespace
} // namespace Tests
