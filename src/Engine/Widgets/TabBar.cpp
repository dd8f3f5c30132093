/*
 * Lays out equal tabs over a background, with a three-piece frame marking the selected one. The
 * constructor builds each tab's icon and label and then marks the selection. A touch goes through
 * `press`, which stores the index in `params_`, redraws the marks from it and runs the tab's
 * action.
 */
#include "Engine/Widgets/TabBar.h"

#include "Engine/Display/Shapes.h"
#include "Engine/Display/Text.h"
#include "Engine/Widgets/ThreeSlice.h"

namespace Engine {

// `frame_` needs `tabWidth()`, which reads `params_`, so `params_` has to stay declared before it.
TabBar::TabBar(Runtime& runtime, const Params& params)
    : Actor(runtime, params.at), params_(params),
      frame_(add<ThreeSlice>({.left = {params.selectedLeft},
                              .middle = {params.selectedMiddle},
                              .right = {params.selectedRight},
                              .endSize = {params.selectedEndWidth, params.size.height},
                              .length = tabWidth()})) {
    add<Image>({.path = params.background, .size = params.size}).toBack();
    for (std::size_t index = 0; index < params.tabs.size(); ++index)
        buildTab(index);
    swallowTouches();
    showSelection();
}

void TabBar::press(std::size_t index) {
    // `at` throws for an index out of range, before anything has changed.
    const Tab& tab = params_.tabs.at(index);
    params_.selected = index;
    showSelection();
    // Runs last, so the action already sees the new selection.
    if (tab.onPress)
        tab.onPress();
}

void TabBar::buildTab(std::size_t index) {
    const Tab& tab = params_.tabs[index];
    auto& area = add<Group>(Point{leftOf(index) + tabWidth() / 2, 0});
    area.id = tab.id;
    area.add<Rect>({.size = {tabWidth(), params_.size.height}});
    area.onTouch = [this, index](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::Began)
            press(index);
        return true;
    };

    // The icon and the label under it are centred as one.
    const double labelHeight = params_.fontSize * 1.3;
    // With an icon of 30 and a font size of 10, the label counts as 13 high: the icon spans -21.5
    // to 8.5 and the label follows down to 21.5.
    faces_.push_back(
        {area.add<Image>({.path = tab.offImage, .size = Size::square(params_.iconSize), .at = {0, -labelHeight / 2}}),
         area.add<Text>({.text = tab.label,
                         .font = params_.font,
                         .size = params_.fontSize,
                         .at = {0, params_.iconSize / 2},
                         .maxWidth = tabWidth()})});
}

void TabBar::showSelection() {
    frame_.setX(leftOf(selected()));
    for (std::size_t index = 0; index < faces_.size(); ++index) {
        // Faces were added in tab order, so one index serves both lists.
        const bool isOn = index == selected();
        faces_[index].icon.setPath(isOn ? params_.tabs[index].onImage : params_.tabs[index].offImage);
        faces_[index].label.setColor(isOn ? params_.onColor : params_.offColor);
    }
}

double TabBar::leftOf(std::size_t index) const {
    // Five tabs across 500 units put tab 0 at -250 and tab 3 at 50.
    return static_cast<double>(index) * tabWidth() - params_.size.width / 2;
}

} // namespace Engine
