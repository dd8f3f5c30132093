/*
 * Lets the player tick one mood in a scrolling list and sends the choice on confirmation. The
 * selection is an index from 0, while the player model and the profile manager count moods from 1,
 * so it is shifted on the way in and back on the way out. Rows are drawn as the table asks for
 * them, and each drawn row is remembered so that a later selection can move the tick.
 */
#include "Scenes/SceneClasses/SetMoodOverlayClass.h"

#include "Engine/Widgets/TableView.h"
#include "Managers/ProfileManager.h"
#include "Models/PlayerModel.h"
#include "Views/Profile/MoodItemView.h"

namespace Scenes::SceneClasses {

using Engine::TableView;

// The player's mood has to be 1 or more here, as the subtraction comes before the cast to an
// unsigned type. Mood 3 becomes index 2.
SetMoodOverlayClass::SetMoodOverlayClass(const Views::Context& context, Managers::ProfileManager& profile,
                                         const Models::PlayerModel& mainPlayer)
    : ParentSceneClass(context), profile_(profile), selected_(static_cast<std::size_t>(mainPlayer.mood - 1)) {}

void SetMoodOverlayClass::create() {
    addOverlayFrame(paths.Mood_Folder + "background.png");
    addTitle(paths.Mood_Folder + "title.png", {theme.moodOverlayTitleWidth, theme.moodOverlayTitleHeight},
             byShape(theme.moodOverlayTitleYRatioOnPhone, theme.moodOverlayTitleYRatioOnTablet));
    addOverlayButton("confirmButton", "confirmButton.png",
                     byShape(theme.moodOverlayButtonYRatioOnPhone, theme.moodOverlayButtonYRatioOnTablet),
                     [this] { confirm(); });
    buildList();
}

// The opening scroll puts the selected row at the top, but only if its lower edge lies beyond the
// list. With rows of 60 in a list 200 high, index 2 ends at 180 and nothing moves, while index 3
// ends at 240 and the list scrolls to -180.
void SetMoodOverlayClass::buildList() {
    const Size rowSize{theme.overlayBackFrameWidthRatio * theme.screenMaxWidth * theme.moodItemWidthRatio,
                       theme.moodItemHeight};
    // The tick moves as soon as a row is touched, so the release has nothing left to do.
    const auto onRowTouch = [this](std::size_t index, TableView::RowPhase phase) {
        if (phase != TableView::RowPhase::Release)
            select(index);
    };
    auto& list =
        add<TableView>({.size = {rowSize.width, ui.screen().height * theme.moodItemHeightRatio},
                        .at = ui.centeredAt(0.82 / 2),
                        .rowHeight = rowSize.height,
                        .pressedColor = theme.colorSet.black,
                        .onRowRender = [this, rowSize](Group& row, std::size_t index) { drawRow(row, index, rowSize); },
                        .onRowTouch = onRowTouch});
    list.id = "moodList";
    list.insertRows(Data::MoodsData.size());
    // A mood far down the list would open with its tick out of sight.
    if (static_cast<double>(selected_ + 1) * rowSize.height > list.height())
        list.scrollToY(-static_cast<double>(selected_) * rowSize.height);
}

void SetMoodOverlayClass::drawRow(Group& row, std::size_t index, Size size) {
    const Data::Mood& mood = Data::MoodsData[index];
    rows_[index] =
        &row.add<Views::MoodItemView>(ui, {.size = size, .at = size.center(), .icon = mood.icon, .label = mood.label});
    // The selection may have changed before this row was first drawn, so it takes its tick from
    // the current index.
    rows_[index]->setSelected(index == selected_);
}

void SetMoodOverlayClass::select(std::size_t index) {
    selected_ = index;
    // Rows not drawn yet are null and are skipped; they get their state in drawRow().
    for (Views::MoodItemView* row : rows_) {
        if (row)
            row->setSelected(row == rows_[index]);
    }
}

void SetMoodOverlayClass::confirm() {
    // Index 2 goes out as mood 3. The overlay stays until the manager calls back.
    profile_.setMoodData(static_cast<int>(selected_) + 1, scope.guard([this] { scenes().hideOverlay(); }));
}

} // namespace Scenes::SceneClasses
