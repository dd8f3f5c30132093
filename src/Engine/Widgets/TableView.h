#pragma once

#include "Engine/Widgets/ScrollView.h"

namespace Engine {

class Rect;

/// A vertical list of equally high rows, centred on its position. Rows are counted from 0. Only those near the view
/// exist: each is drawn as it comes near, into a group whose origin is the row's top-left corner, and removed as it
/// goes far away again.
class TableView : public Actor {
public:
    /// A press is told once it is clear that the finger has not come to scroll. One of the others follows it.
    enum class RowPhase { Press, Release, Cancelled };

    struct Params {
        Size size;
        Point at;
        double rowHeight = 30;
        Scrolling scrolling; ///< Never horizontal, whatever it says.
        Color pressedColor = transparent;
        /// If set, draws a category row, which stays at the top while the others scroll.
        std::function<void(Group& row)> onCategoryRender;
        std::function<void(Group& row, std::size_t index)> onRowRender;
        std::function<void(std::size_t index, RowPhase phase)> onRowTouch;
        std::function<void(std::size_t index, const TouchEvent& tap)> onRowTap;
        std::function<void(const TouchEvent&)> listener; ///< As that of a scroll view.
    };

    TableView(Runtime& runtime, const Params& params);

    /// Appends rows, and draws those that are near the view before it returns.
    void insertRows(std::size_t count);
    /// The category row too.
    void deleteAllRows();
    [[nodiscard]] std::size_t rowCount() const { return rowCount_; }
    /// 0 at the start, negative further down. Goes no further than the rows reach.
    void scrollToY(double y, Duration time = {}) { list_.scrollTo({0, y}, time); }

private:
    ScrollView& buildList();
    void showRows();
    void trackPress(const TouchEvent& event);
    void press();
    void endPress(RowPhase phase);
    [[nodiscard]] std::optional<std::size_t> rowAt(Point position) const;

    Params params_;
    Group& category_;
    ScrollView& list_;
    Rect& pressedMark_;
    std::size_t rowCount_ = 0;
    std::optional<std::size_t> touchedRow_;
    Handle pressDelay_;
};

} // namespace Engine
