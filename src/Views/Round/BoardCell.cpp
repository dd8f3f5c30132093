/*
 * Writes each change into the recorded look first and then hands the same change to the cell's
 * view, if it has one. A cell without a view thus misses nothing, and a view made later can start
 * from the record.
 */
#include "Views/Round/BoardCell.h"

#include "Views/Round/CellView.h"

namespace Views {

CellView* BoardCell::view() const {
    return view_.get();
}

void BoardCell::setView(CellView& view) {
    view_ = view;
}

void BoardCell::setStatus(Status status) {
    look_.status = status;
    passOn(&CellView::setStatus, status);
}

// The colour is replaced along with the filter, so a call without one drops the earlier colour.
void BoardCell::setFilter(Status status, std::optional<int> colorCode) {
    look_.filter = status;
    look_.colorCode = colorCode;
    passOn(&CellView::setFilter, status, colorCode);
}

void BoardCell::showCorrectEffect() {
    look_.showsCorrectEffect = true;
    passOn(&CellView::showCorrectEffect);
}

void BoardCell::stopCorrectEffect() {
    look_.showsCorrectEffect = false;
    passOn(&CellView::stopCorrectEffect);
}

/// Out of sight the cell only takes the look that the effects leave behind.
void BoardCell::correctWordEffects() {
    look_.showsCorrectEffect = false;
    look_.status = look_.filter = Status::Correct;
    look_.colorCode.reset();
    passOn(&CellView::correctWordEffects);
}

void BoardCell::setEnabled(bool isEnabled) {
    look_.isEnabled = isEnabled;
    passOn(&CellView::setEnabled, isEnabled);
}

void BoardCell::highlight() {
    look_.isHighlighted = true;
    passOn(&CellView::highlight);
}

void BoardCell::removeHighlight() {
    look_.isHighlighted = false;
    passOn(&CellView::removeHighlight);
}

void BoardCell::pointAt() {
    look_.isPointedAt = true;
    // Pointing at a cell also enables it, even after the whole board was disabled; the record must
    // say so for a view made later.
    look_.isEnabled = true;
    passOn(&CellView::pointAt);
}

} // namespace Views
