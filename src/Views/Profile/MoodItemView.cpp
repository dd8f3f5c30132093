/*
 * Builds a mood's row with the tick on the left, the label in the middle and the icon on the
 * right, and starts it unselected.
 */
#include "Views/Profile/MoodItemView.h"

namespace Views {

MoodItemView::MoodItemView(const Context& context, const Params& params)
    : ParentView(context, params.at),
      check_(add<Image>({.path = paths.Overlay_Folder + "Tick.png",
                         .size = Size::square(params.size.height * theme.moodIconSizeRatio)})) {
    constexpr double margin = 10;
    const auto& background = add<Rect>({.size = params.size, .fill = theme.moodOverlayBackGroundColor.withAlpha(0)});
    add<Image>({.path = paths.Mood_Folder + params.icon, .size = check_.size()}).setRight(background.right() - margin);
    add<Text>({.text = params.label, .font = theme.fontSet.dinar, .size = theme.fontSizeSet.medium});
    check_.id = "moodTick";
    // The tick is made in the initialiser list because a reference member must be bound there; it
    // can be aligned only here, once the background exists to be measured.
    check_.setLeft(background.left() + margin);
    setSelected(false);
}

} // namespace Views
