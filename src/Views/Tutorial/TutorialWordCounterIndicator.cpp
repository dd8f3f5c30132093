/*
 * Lays a dimming strip with a row of numbered marks over the header, each with a hidden light that
 * setIndicator() switches on. The constructor builds the lights once, and nothing here puts one
 * out again.
 */
#include "Views/Tutorial/TutorialWordCounterIndicator.h"

#include "Utils/ToolBox/StringTools.h"

namespace Views {

TutorialWordCounterIndicator::TutorialWordCounterIndicator(const Context& context, Point position)
    : ParentView(context, position, "wordCounter") {
    const Size strip{ui.screen().width, ui.screen().height / 8};
    // It dims the header rather than hiding it: the clock, the gold and the score still read through.
    add<Rect>({.size = strip, .fill = theme.colorSet.transparentBlack});
    int number = 0;
    for (Group*& light : lights_)
        light = &buildMark(++number, strip);
}

// Numbers count from 1; one outside the row is ignored.
void TutorialWordCounterIndicator::setIndicator(int number) {
    if (number >= 1 && number <= wordCount)
        lights_[static_cast<std::size_t>(number - 1)]->setVisible(true);
}

Engine::Group& TutorialWordCounterIndicator::buildMark(int number, Size strip) {
    constexpr double sideMargin = 40;
    const double radius = 0.3 * strip.height;
    // Number 2 stands in the middle. On a strip of 400 by 100 the radius is 30 and the pitch 200 -
    // 40 - 30 = 130, so mark 1 is centred at -130 and its disc ends 40 from the strip's edge.
    const double pitch = strip.width / 2 - sideMargin - radius;
    const Point center{(number - 2) * pitch, -strip.height / 2 + 4 + radius};

    add<Circle>({.radius = radius, .at = center, .fill = theme.colorSet.gray, .stroke = {2, theme.colorSet.Cb1b5b4}});
    add<Image>({.path = paths.Tutorial_Folder + "wordMark.png", .size = Size::square(2 * radius), .at = center});
    add<Text>({.text = "کلمه " + convertEnglishNumberToPersian(number),
               .font = theme.fontSet.bold,
               .size = theme.fontSizeSet.small,
               .color = theme.colorSet.white,
               .at = center + Point{0, radius + 6 + theme.fontSizeSet.small / 2}});
    auto& light = add<Group>(center);
    light.add<Circle>({.radius = 0.2 * strip.height, .fill = theme.colorSet.lightGreen});
    // The tick takes its size from the green disc already in the group, so the disc has to be
    // added first.
    light.add<Image>({.path = paths.Tutorial_Folder + "wordTick.png", .size = light.size()});
    light.id = "wordFound" + std::to_string(number);
    light.setVisible(false);
    return light;
}

} // namespace Views
