#pragma once

#include "Components/UIComponents/FireWorkComponent.h"
#include "Managers/CellLook.h"

namespace Engine {
class ScrollView;
}

namespace Views {

/// One letter of the board. It reports a tap, hands a sideways drag to the board, and shows the looks and effects that
/// it is told to. Its id on the screen is "cell" and its number.
class CellView : public ParentView, public Managers::CellLook {
public:
    using Status = Constants::Cell_Status;

    struct Params {
        int id = 0;
        int letterId = 0;
        Point at;
        Engine::ScrollView& scrollView;
        Group& fireWorks; ///< Where the sparks fly: a layer in content coordinates that lasts as long as the cell.
    };

    CellView(const Context& context, const Params& params);

    /// The tile of a status. The colour code, 1 to 5, goes with Opponent.
    static std::string imageOf(const Context& ui, Status status, std::optional<int> colorCode);
    /// What can be read on that tile.
    static Color inkOf(const Context& ui, Status status, std::optional<int> colorCode);

    [[nodiscard]] int cellId() const override { return cellId_; }
    [[nodiscard]] Point screenPosition() const override { return localToContent(); }

    /// The status decides whether a touch punches the cell. The look is set apart from it.
    void setStatus(Status status) override { cellStatus_ = status; }
    void setFilter(Status status, std::optional<int> colorCode) override;
    /// A disabled cell still gives under the finger and still scrolls the board.
    void setEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    void updateScore(int coefficient);

    void punch();
    void showCorrectEffect() override;
    void stopCorrectEffect() override;
    void correctWordEffects() override;
    /// Puts out the sparks of the last burst, and prepares the next.
    void createFireWork();

    // The tutorial
    void highlight();
    void removeHighlight() { discard(highlightRect_); }
    void pointAt();

private:
    bool handleTouch(const TouchEvent& touch);
    void reportTap();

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
