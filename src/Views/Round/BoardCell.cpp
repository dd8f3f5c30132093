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
    if (CellView* view = view_.get())
        view->setStatus(status);
}

void BoardCell::setFilter(Status status, std::optional<int> colorCode) {
    look_.filter = status;
    look_.colorCode = colorCode;
    if (CellView* view = view_.get())
        view->setFilter(status, colorCode);
}

void BoardCell::showCorrectEffect() {
    look_.showsCorrectEffect = true;
    if (CellView* view = view_.get())
        view->showCorrectEffect();
}

void BoardCell::stopCorrectEffect() {
    look_.showsCorrectEffect = false;
    if (CellView* view = view_.get())
        view->stopCorrectEffect();
}

/// Out of sight the cell only takes the look that the effects leave behind.
void BoardCell::correctWordEffects() {
    look_.showsCorrectEffect = false;
    look_.status = look_.filter = Status::Correct;
    look_.colorCode.reset();
    if (CellView* view = view_.get())
        view->correctWordEffects();
}

void BoardCell::setEnabled(bool isEnabled) {
    look_.isEnabled = isEnabled;
    if (CellView* view = view_.get())
        view->setEnabled(isEnabled);
}

void BoardCell::highlight() {
    look_.isHighlighted = true;
    if (CellView* view = view_.get())
        view->highlight();
}

void BoardCell::removeHighlight() {
    look_.isHighlighted = false;
    if (CellView* view = view_.get())
        view->removeHighlight();
}

void BoardCell::pointAt() {
    look_.isPointedAt = true;
    look_.isEnabled = true;
    if (CellView* view = view_.get())
        view->pointAt();
}

} // namespace Views
