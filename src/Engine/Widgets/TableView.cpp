/*
 * Shows rows in a vertical scroll view and turns its touches into presses and taps of rows.
 * trackPress takes the touches and leads a press from touchedRow_ and pressDelay_ through press to
 * endPress, which tells how it ended. The visible mark doubles as the record that the press was
 * begun. The row count feeds both the scroll size and the rows shown, so a change of it has to
 * update both.
 */
#include "Engine/Widgets/TableView.h"

#include "Engine/Display/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr Duration pressDelay = 100ms;

} // namespace

TableView::TableView(Runtime& runtime, const Params& params)
    : Actor(runtime, params.at), params_(params), category_(add<Group>(params.size.center() * -1)), list_(buildList()),
      pressedMark_(list_.content().add<Rect>(
          {.size = {params.size.width, params.rowHeight}, .cornerRadius = 6, .fill = params.pressedColor})) {
    setClip(Box::centered(params.size));
    pressedMark_.setVisible(false);
    list_.setScrollSize({});
    list_.onTap = [this](const TouchEvent& tap) {
        if (const auto row = rowAt(tap.position); row && params_.onRowTap)
            params_.onRowTap(*row, tap);
        return true;
    };
    if (params.onCategoryRender)
        params.onCategoryRender(category_);
}

void TableView::insertRows(std::size_t count) {
    rowCount_ += count;
    list_.setScrollSize({0, static_cast<double>(rowCount()) * params_.rowHeight});
    showRows();
}

void TableView::deleteAllRows() {
    // The press ends while its row still counts, so that onRowTouch gets an index below
    // rowCount().
    endPress(RowPhase::Cancelled);
    category_.removeChildren();
    rowCount_ = 0;
    showRows();
    list_.setScrollSize({});
    scrollToY(0);
}

ScrollView& TableView::buildList() {
    // With a height of 300, rows of 30 and a category, the list is 270 high and centred at 15, so
    // it spans -120 to 150 and leaves -150 to -120 to the category.
    const double categoryHeight = params_.onCategoryRender ? params_.rowHeight : 0;
    params_.scrolling.isHorizontal = false;
    return add<ScrollView>({.size = {params_.size.width, params_.size.height - categoryHeight},
                            .at = {0, categoryHeight / 2},
                            .scrolling = params_.scrolling,
                            .listener = [this](const TouchEvent& event) { trackPress(event); }});
}

void TableView::showRows() {
    list_.setRows({.pitch = params_.rowHeight,
                   .count = rowCount(),
                   .make = [this](Group& rows, std::size_t index) -> DisplayObject& {
                       auto& row = rows.add<Group>(Point{0, static_cast<double>(index) * params_.rowHeight});
                       params_.onRowRender(row, index);
                       return row;
                   }});
}

void TableView::trackPress(const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::Began) {
        endPress(RowPhase::Cancelled);
        touchedRow_ = rowAt(event.position);
        pressDelay_ = scope.after(pressDelay, [this] { press(); });
    } else if (event.phase == TouchEvent::Phase::Cancelled || event.hasStrayed()) {
        endPress(RowPhase::Cancelled);
    } else if (event.phase == TouchEvent::Phase::Ended) {
        // A finger lifted before the delay ran out still gets its Press, right before the Release.
        if (pressDelay_.isActive())
            press();
        endPress(RowPhase::Release);
    }
    if (params_.listener)
        params_.listener(event);
}

void TableView::press() {
    if (!touchedRow_)
        return;
    pressedMark_.setPosition(params_.size.width / 2, (static_cast<double>(*touchedRow_) + 0.5) * params_.rowHeight);
    pressedMark_.setVisible(true);
    if (params_.onRowTouch)
        params_.onRowTouch(*touchedRow_, RowPhase::Press);
}

void TableView::endPress(RowPhase phase) {
    pressDelay_.cancel();
    // Emptied before the callback, so that a call from there back into this method finds no press
    // to end.
    const auto row = std::exchange(touchedRow_, std::nullopt);
    // Without a shown mark no press was begun, as when the finger scrolled away within the delay,
    // so no end is told either.
    if (!row || !pressedMark_.isVisible())
        return;
    pressedMark_.setVisible(false);
    if (params_.onRowTouch)
        params_.onRowTouch(*row, phase);
}

std::optional<std::size_t> TableView::rowAt(Point position) const {
    // Rounded down, not towards zero: with rows of 30, y = 65 gives row 2, while y = -5 gives -1
    // and so no row, instead of row 0.
    const double index = std::floor(list_.content().contentToLocal(position).y / params_.rowHeight);
    if (index < 0 || index >= static_cast<double>(rowCount()))
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

} // namespace Engine
