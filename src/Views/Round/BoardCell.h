#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Display/Group.h"
#include "Managers/CellLook.h"

namespace Views {

class CellView;

/// A cell of the board as it is to look, whether or not its view exists: only the cells near the window have one. The
/// rules and the board address the cell here, and this passes each change on to the view, which is made from it.
class BoardCell : public Managers::CellLook, public Engine::Trackable {
public:
    using Status = Constants::Cell_Status;

    struct Look {
        Status status = Status::Normal; ///< Whether a touch punches the cell.
        Status filter = Status::Normal; ///< What it shows.
        std::optional<int> colorCode;
        bool isEnabled = true;
        bool showsCorrectEffect = false;
        bool isHighlighted = false;
        bool isPointedAt = false;
    };

    /// `at` is the cell's centre in `layer`, the group that its view goes into.
    BoardCell(int id, int letterId, Engine::Point at, const Engine::Group& layer)
        : id_(id), letterId_(letterId), at_(at), layer_(layer) {}

    [[nodiscard]] int letterId() const { return letterId_; }
    [[nodiscard]] Engine::Point position() const { return at_; }
    [[nodiscard]] const Look& look() const { return look_; }
    /// Null while the cell is out of reach of the window.
    [[nodiscard]] CellView* view() const;
    void setView(CellView& view);

    [[nodiscard]] int cellId() const override { return id_; }
    [[nodiscard]] Engine::Point screenPosition() const override { return layer_.localToContent(at_); }
    void setStatus(Status status) override;
    void setFilter(Status status, std::optional<int> colorCode) override;
    void showCorrectEffect() override;
    void stopCorrectEffect() override;
    void correctWordEffects() override;

    void setEnabled(bool isEnabled);
    void highlight();
    void removeHighlight();
    void pointAt();
    /// The pointer went with a tap.
    void forgetPointer() { look_.isPointedAt = false; }

private:
    /// To the view, if there is one.
    template <class... Parameters, class... Arguments>
    void passOn(void (CellView::*change)(Parameters...), Arguments&&... arguments) {
        if (CellView* shown = view())
            (shown->*change)(std::forward<Arguments>(arguments)...);
    }

    int id_;
    int letterId_;
    Engine::Point at_;
    const Engine::Group& layer_;
    Look look_;
    Engine::Weak<CellView> view_;
};

} // namespace Views
