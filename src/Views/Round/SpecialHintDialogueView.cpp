#include "Views/Round/SpecialHintDialogueView.h"

#include "Data/Definitions/Constants.h"
#include "Utils/ToolBox/StringTools.h"

#include <utility>

namespace Views {

SpecialHintDialogueView::SpecialHintDialogueView(const Context& context, const Params& params)
    : ParentView(context, {}, "specialHint") {
    constexpr Size bubble{152, 105};
    constexpr Point middleOfBody{1.5, 6};
    add<Image>({.path = paths.Game_Scene_Folder + "dialog.png", .size = bubble});
    add<Text>({.text = "یه کلمه " + convertEnglishNumberToPersian(params.wordLength) +
                       " حرفی برات پیدا کردم !!! اینجا رو لمس کن تا با دادن " +
                       convertEnglishNumberToPersian(params.cost) + " سکه بهت کمک کنم.",
               .font = theme.fontSet.normal,
               .size = theme.fontSizeSet.normal,
               .color = theme.colorSet.black,
               .at = middleOfBody,
               .wrapWidth = 0.6 * bubble.width,
               .maxLines = 5,
               .lineSpacing = 0.9});

    // It spends gold, so only a finger that came down on it and is lifted over it accepts: not one that came down
    // elsewhere, nor one that was already down where it appeared. It keeps the finger that came down on it to the end.
    swallowTouches();
    onTouch = [this, accept = params.callbackFunction](const TouchEvent& touch) {
        if (touch.phase == TouchEvent::Phase::Began) {
            takeFocus();
            isPressed_ = true;
        } else if (touch.isOver() && std::exchange(isPressed_, false) && touch.phase == TouchEvent::Phase::Ended &&
                   contentBounds().contains(touch.position)) {
            removeSelf();
            accept();
        }
        return true;
    };
    scope.after(Constants::Special_Hint_Duration, [this] { removeSelf(); });
}

} // namespace Views
