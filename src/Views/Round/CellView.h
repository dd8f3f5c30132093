#pragma once

#include "Components/UIComponents/FireWorkComponent.h"
#include "Views/Round/BoardCell.h"

namespace Engine {
class ScrollView;
}

namespace Views {

/// One letter of the board, as it is seen: made from its cell when that comes near the window, it starts with the
/// cell's look. It reports a tap, hands a sideways drag to the board, and shows the looks and effects that the cell
/// passes on. Its id on the screen is "cell" and its number.
class CellView : public ParentView {
public:
    using Status = Constants::Cell_Status;

    struct Params {
        BoardCell& cell;
        int coefficient = 1; ///< Of the letter's score.
        Engine::ScrollView& scrollView;
        Group& fireWorks; ///< Where the sparks fly: a layer in content coordinates that lasts as long as the cell.
    };

    CellView(const Context& context, const Params& params);

    /// The tile of a status. The colour code, 1 to 5, goes with Opponent.
    static std::string imageOf(const Context& ui, Status status, std::optional<int> colorCode);
    /// What can be read on that tile.
    static Color inkOf(const Context& ui, Status status, std::optional<int> colorCode);

    [[nodiscard]] int cellId() const { return cellId_; }
    [[nodiscard]] Point screenPosition() const { return localToContent(); }

    /// The status decides whether a touch punches the cell. The look is set apart from it.
    void setStatus(Status status) { cellStatus_ = status; }
    void setFilter(Status status, std::optional<int> colorCode);
    /// A disabled cell still gives under the finger and still scrolls the board.
    void setEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    void updateScore(int coefficient);

    void punch();
    void showCorrectEffect();
    void stopCorrectEffect();
    void correctWordEffects();
    /// Puts out the sparks of the last burst, and prepares the next.
    void createFireWork();

    // The tutorial
    void highlight();
    void removeHighlight() { discard(highlightRect_); }
    void pointAt();

    /// Both of the above.
    void become(Status status, std::optional<int> colorCode = {}) {
        setStatus(status);
        setFilter(status, colorCode);
    }

private:
    void takeLook(const BoardCell::Look& look);
    bool handleTouch(const TouchEvent& touch);
    void reportTap();

    Engine::Weak<BoardCell> cell_;
    int cellId_;
    int letterScore_;
    Status cellStatus_ = Status::Normal;
    bool isEnabled_ = true;
    bool showsCorrectEffect_ = false;
    Engine::ScrollView& scrollView_;
    Group& fireWorks_;

    Rect& touchArea_;
    Group& face_; ///< The effects move this alone, so that a shrunken cell is as easy to hit as any.
    Image& cellBackGround_;
    Text& letterText_;
    Text& scoreText_;
    Weak<Components::UIComponents::FireWorkComponent> fireWork_;
    Weak<DisplayObject> highlightRect_;
    Weak<DisplayObject> tutorialPointer_;
};

} // namespace Views
