#pragma once

#include "Data/Definitions/RoundEventData.h"
#include "Engine/Widgets/NearbyRows.h"
#include "Views/ParentView.h"
#include "Views/Round/BoardCell.h"

#include <deque>
#include <span>

namespace Engine {
class ScrollView;
}
namespace Managers {
class InputManager;
}
namespace Models {
struct BoardModel;
}

namespace Views {

class CellMarks;

/// The round's letters, in a window that scrolls between the header and the footer. It draws what the round's events
/// tell, and reports which part of the board is in sight. Its position is the window's top-left corner. A cell id that
/// is not on the board is skipped everywhere. Only the cells near the window have views, so that a board of any size
/// costs what a screenful does.
class BoardView : public ParentView {
public:
    struct Params {
        const Models::BoardModel& board;
        Managers::InputManager& inputManagerObject;
        std::string playerId; ///< Whose word a paid hint becomes.
        Point at;
    };

    BoardView(const Context& context, const Params& params);

    void setBoardEnabled(bool isEnabled);
    /// Gives the cell to the opponent of this colour, or without one to the player.
    void updateCellViewById(int cellId, std::optional<int> colorCode);
    /// Brings the cell as near to the middle of the screen as the board's edges allow.
    void findSuitablePosAndScrollToIt(int cellId, double scale);
    void setScaleAndScrollToPosition(double scale, Point position);
    void removeHintAnimation();
    /// Ends the play: no more taps, hints or sparks, and the board draws back to its corner.
    void finish();

    // The tutorial
    void highlightWord(std::span<const int> cellIds);
    void removeHighlight(std::span<const int> cellIds);
    void pointAtCell(int cellId);

private:
    Engine::ScrollView& buildScrollView();
    void layOutCells(const Models::BoardModel& board);
    /// Makes the views of the cells that have come near the window, and removes those of the cells gone further.
    void followWindow();
    void listen();

    [[nodiscard]] BoardCell* find(int cellId);
    [[nodiscard]] std::vector<BoardCell*> cellsOf(std::span<const int> cellIds);
    [[nodiscard]] std::vector<BoardCell*> cellsOf(const std::vector<Models::CellModel>& cells);
    [[nodiscard]] std::vector<Point> positionsOf(const std::vector<Models::CellModel>& cells);

    EventData::Visible_Top_Left_Cell_Get_Changed computeTopLeftCell(Point contentPosition);
    void reportTopLeftCell(Point contentPosition);

    void changeCellColor(const EventData::Change_Cell_Color& event);
    void hintNewWord(const EventData::Hint_New_Word& event);
    void playHintedWord(const Models::WordModel& word, int middleCellId);
    void metCorrectWord(const EventData::Met_Correct_Word& event);
    void removeMetCorrectWordAnimation();
    void onChangeLetterScore(int coefficient);
    void animateWordScore(const EventData::Animate_Word_Score& event);

    Managers::InputManager& inputManagerObject_;
    std::string playerId_;
    int numberOfRows_;
    int numberOfColumns_;
    Size boardSize_; ///< With half a margin all round, and whatever the cells' effects do.

    Engine::Scope& hintedWords_;
    Group& aboveScene_;
    Engine::ScrollView& scrollView_;
    Group& boardGroup_;
    CellMarks& correctWordMarks_;
    Group& cellLayer_;
    CellMarks& hintMarks_;
    std::deque<BoardCell> cells_; ///< In the order of their ids.
    Engine::NearbyRows views_;
    int coefficient_ = 1; ///< Of every letter's score.
};

} // namespace Views
