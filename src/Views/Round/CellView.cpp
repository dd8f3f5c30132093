/*
 * Shows one letter of the board, changes its look on request, and turns touches into events. The
 * constructor builds a plain face, then takeLook brings it to the state that the cell remembers,
 * without replaying effects. The status steers the punch, while setFilter changes just what is
 * seen. A touch runs through handleTouch to reportTap, which dispatches events and leaves the
 * cell's status alone.
 */
#include "Views/Round/CellView.h"

#include "Components/UIComponents/PointerComponent.h"
#include "Data/AlphabetData.h"
#include "Data/Definitions/RoundEventData.h"
#include "Engine/Widgets/ScrollView.h"
#include "Managers/EffectManager.h"
#include "Utils/ToolBox/StringTools.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Views {
namespace {

namespace EffectManager = Managers::EffectManager;

constexpr Engine::Point scoreInset{5, 2};
constexpr double tileCornerRadius = 10;
constexpr std::string_view correctEffectTag = "showCorrectEffect";
constexpr double shrunkByCorrectEffect = 0.8;

// Brings the code into the range from 1 to the number of the theme's colours, and takes 1 when
// there is none, so that inkOf can use it less one as an index. With five colours, code 9 becomes
// 5 and index 4. The theme needs at least one colour, as clamp requires its upper bound not to lie
// below the lower.
int opponentNumber(const Context& ui, std::optional<int> colorCode) {
    return std::clamp(colorCode.value_or(1), 1, static_cast<int>(ui.theme.playersFontColors.size()));
}

} // namespace

CellView::CellView(const Context& context, const Params& params)
    : ParentView(context, params.cell.position(), "cell" + std::to_string(params.cell.cellId())), cell_(params.cell),
      cellId_(params.cell.cellId()), letterScore_(Data::AlphabetData::withId(params.cell.letterId()).score),
      scrollView_(params.scrollView), fireWorks_(params.fireWorks),
      touchArea_(add<Rect>({.size = Size::square(theme.cellSize + theme.cellMargin)})), face_(add<Group>()),
      cellBackGround_(
          face_.add<Image>({.path = imageOf(ui, Status::Normal, {}), .size = Size::square(theme.cellSize)})),
      letterText_(face_.add<Text>({.text = std::string(Data::AlphabetData::withId(params.cell.letterId()).letter),
                                   .font = theme.fontSet.koodak,
                                   .size = theme.fontSizeSet.semiBig,
                                   .color = theme.fontCellColor,
                                   .at = {0, -1}})),
      scoreText_(face_.add<Text>(
          {.font = theme.fontSet.koodak, .size = theme.fontSizeSet.normal, .color = theme.fontCellColor})) {
    updateScore(params.coefficient);
    takeLook(params.cell.look());
    touchArea_.onTouch = [this](const TouchEvent& touch) { return handleTouch(touch); };
}

/// Where the effects would have left it: a selection that is a word stays shrunk.
void CellView::takeLook(const BoardCell::Look& look) {
    cellStatus_ = look.status;
    isEnabled_ = look.isEnabled;
    // The face was built with the normal tile and ink, so only another look has to be applied.
    if (look.filter != Status::Normal)
        setFilter(look.filter, look.colorCode);
    if (look.showsCorrectEffect) {
        // The flag goes with the scale: it keeps punch away from the shrunken face and lets
        // stopCorrectEffect bring it back to 1.
        showsCorrectEffect_ = true;
        face_.setScale(shrunkByCorrectEffect);
    }
    if (look.isHighlighted)
        highlight();
    // This comes last because pointing also enables the cell, whatever look.isEnabled said above.
    if (look.isPointedAt)
        pointAt();
}

std::string CellView::imageOf(const Context& ui, Status status, std::optional<int> colorCode) {
    const std::string& folder = ui.paths.Cell_Folder;
    switch (status) {
    case Status::Touched:
        return folder + "touched.png";
    case Status::Correct:
        return folder + "correct.png";
    case Status::Wrong:
        return folder + "wrong.png";
    case Status::Opponent:
        return folder + "player" + std::to_string(opponentNumber(ui, colorCode)) + ".png";
    case Status::Normal:
        break;
    }
    return folder + "normal.png";
}

Engine::Color CellView::inkOf(const Context& ui, Status status, std::optional<int> colorCode) {
    return status == Status::Opponent ? ui.theme.playersFontColors.at(opponentNumber(ui, colorCode) - 1)
                                      : ui.theme.fontCellColor;
}

// A rotation that is still running would go on turning the new tile, so it is stopped and the face
// set upright. For the same reason correctWordEffects changes the look before it starts its own
// rotation.
void CellView::setFilter(Status status, std::optional<int> colorCode) {
    face_.cancelTransitions(EffectManager::rotateTag);
    face_.setRotation(0);
    cellBackGround_.setPath(imageOf(ui, status, colorCode));
    const Color ink = inkOf(ui, status, colorCode);
    letterText_.setColor(ink);
    scoreText_.setColor(ink);
}

// letterScore_ stays the plain score, so each coefficient applies to it afresh: a letter worth 3
// shows 6 at coefficient 2, then 9 at 3, not 18. The text is aligned after it is set, because its
// width depends on the digits.
void CellView::updateScore(int coefficient) {
    scoreText_.setText(convertEnglishNumberToPersian(letterScore_ * coefficient));
    scoreText_.setRight(cellBackGround_.right() - scoreInset.x);
    scoreText_.setBottom(cellBackGround_.bottom() - scoreInset.y);
}

// The punch and the correct effect both scale the face. One runs at a time, and each leaves a known scale behind.

void CellView::punch() {
    if (showsCorrectEffect_)
        return;
    face_.cancelTransitions(EffectManager::punchTag);
    EffectManager::punchEffect(face_);
}

void CellView::showCorrectEffect() {
    showsCorrectEffect_ = true;
    face_.cancelTransitions(EffectManager::punchTag);
    // Its own tag is cancelled as well, so that a second call starts the effect anew instead of
    // running two on one scale.
    face_.cancelTransitions(correctEffectTag);
    face_.animateInTurn(
        {{.time = 100ms, .scale = 1.1, .easing = Easing::inBack, .tag = correctEffectTag},
         {.time = 100ms, .scale = shrunkByCorrectEffect, .easing = Easing::inBack, .tag = correctEffectTag}});
}

void CellView::stopCorrectEffect() {
    // Reads and clears the flag in one step. Without the effect the face is left alone, so a punch
    // in progress is not cut short.
    if (!std::exchange(showsCorrectEffect_, false))
        return;
    face_.cancelTransitions(correctEffectTag);
    face_.setScale(1);
}

void CellView::correctWordEffects() {
    stopCorrectEffect();
    become(Status::Correct);
    EffectManager::rotate(ui.audio, face_, 250ms, 360);

    // The touch has usually prepared a burst, but a view made since then has none, and the weak
    // reference is empty once the sparks are gone.
    if (!fireWork_)
        createFireWork();
    const Point rankWindow{ui.screen().width - 100, 50};
    fireWork_->explode(screenPosition(), [&] { fireWork_->gather(rankWindow); });
}

void CellView::createFireWork() {
    // The sparks hang in the shared layer and not in this view, so the old ones have to be removed
    // before the reference to them is replaced.
    discard(fireWork_);
    fireWork_ = fireWorks_.add<Components::UIComponents::FireWorkComponent>(ui);
}

void CellView::highlight() {
    // Clears an earlier rectangle first, for highlightRect_ can keep track of one only.
    removeHighlight();
    highlightRect_ = face_.add<Rect>(
        {.size = cellBackGround_.size(), .cornerRadius = tileCornerRadius, .fill = theme.colorSet.black});
    highlightRect_->setAlpha(0.3);
    highlightRect_->blink(2000ms, "highlightBlink");
}

void CellView::pointAt() {
    // The pointer is a child of this view, so the view moves in front of its neighbours, which
    // could otherwise cover it.
    toFront();
    setEnabled(true);
    discard(tutorialPointer_);
    tutorialPointer_ = add<Components::UIComponents::PointerComponent>(ui, Point{});
}

bool CellView::handleTouch(const TouchEvent& touch) {
    if (touch.phase == TouchEvent::Phase::Began) {
        createFireWork();
        touchArea_.takeFocus();
        if (cellStatus_ == Status::Normal || cellStatus_ == Status::Correct)
            punch();
        return true;
    }
    // A finger that came down elsewhere and only passes by chooses no letter.
    if (!touchArea_.hasFocus())
        return true;
    // This stands before the release of the focus, so the scroll view also gets the touch that
    // ends a drag.
    scrollView_.takeSidewaysDrag(touch);
    if (touch.isOver())
        touchArea_.releaseFocus();
    // Only the Ended phase counts as a tap. A touch that is over in another way gives up the focus
    // and reports nothing.
    if (touch.phase == TouchEvent::Phase::Ended && isEnabled_)
        reportTap();
    return true;
}

void CellView::reportTap() {
    if (cell_)
        runtime().dispatch(EventData::Cell_Touched{.target = {*cell_, cell_->lifetime()}});
    runtime().dispatch(EventData::Cancel_Hint{});
    if (tutorialPointer_) {
        // The pointer goes before the tutorial hears of the tap, so a listener that points at this
        // cell again keeps its new pointer. The cell is told too, since a view made later takes
        // its pointer from the cell's look.
        tutorialPointer_->removeSelf();
        if (cell_)
            cell_->forgetPointer();
        runtime().dispatch(EventData::Tutorial_New_Cell_Touched{.id = cellId_});
    }
}

} // namespace Views
