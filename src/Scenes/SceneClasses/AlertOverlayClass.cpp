/*
 * Puts a message box over a dimmed screen, fits its text to the room there is, and takes both down
 * once a button is released. create() makes the buttons before the body, because the body measures
 * the room above the first button. A release marks the alert as answered, starts the fade unless
 * the route asks to hide without animation, and then runs the button's action. The scene manager
 * is told to return once the dim has faded.
 */
#include "Scenes/SceneClasses/AlertOverlayClass.h"

#include "Data/Definitions/Constants.h"
#include "Utils/ToolBox/StringTools.h"

namespace Scenes::SceneClasses {
namespace {

using namespace Utils::ToolBox::StringTools;

constexpr std::string_view hideTag = "hideOverlay";
constexpr double smallestBodySize = 7;

// The dots come on top of the limit: with a limit of 10, a text of 12 characters becomes its first
// 10 and three dots, 13 in all.
std::string shortened(const std::string& text) {
    constexpr int limit = Constants::Maximum_Alert_Overlay_Content_Length;
    return stringUTFLength(text) > limit ? std::string(utf8sub(text, 1, limit)) + "..." : text;
}

} // namespace

// Members are set in the order of their declaration, so the dim is added first and lies beneath
// the box.
AlertOverlayClass::AlertOverlayClass(const Views::Context& context)
    : ParentSceneClass(context), dim_(addDimLayer(*this)), content_(add<Group>(ui.screen().center())) {}

void AlertOverlayClass::create() {
    const auto& alert = params<Route>();
    addPanel(content_, paths.Overlay_Folder + "alertBackground.png");
    addHeading(content_, alert.title, byTallness(theme.alertTitleYRatioOnPhone, theme.alertTitleYRatioOnTablet));
    buildButtons(alert);
    buildBody(alert);
}

void AlertOverlayClass::show(Phase phase) {
    if (phase != Phase::Will)
        return;
    // The dim comes in with the box, as if it were a part of it.
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{&dim_, &content_}) {
        part->setAlpha(0);
        part->animateInTurn({{.time = 120ms, .scale = 1.08, .alpha = 0.7, .easing = Easing::outQuart},
                             {.time = 120ms, .scale = 1, .alpha = 1, .easing = Easing::outBounce}});
    }
}

double AlertOverlayClass::heightAt(double ratioOnPhone, double ratioOnTablet) const {
    // The origin of content_ is the screen's centre, hence the 0.5: on a screen 800 high, a ratio
    // of 0.75 gives 200 below the centre and 0.25 gives 200 above it.
    return ui.screen().height * (byTallness(ratioOnPhone, ratioOnTablet) - 0.5);
}

void AlertOverlayClass::buildButtons(const Route& alert) {
    auto& first = buildButton({"firstButton", "confirmButton.png", "firstButton.png"}, alert.firstButtonText,
                              alert.firstButtonAction);
    if (alert.hasSecondButton) {
        setSideBySide(first, buildButton({"secondButton", "Cancel.png", "secondButton.png"}, alert.secondButtonText,
                                         alert.secondButtonAction));
    }
}

AlertOverlayClass::ButtonComponent& AlertOverlayClass::buildButton(ButtonLook look,
                                                                   const std::optional<std::string>& label,
                                                                   const std::function<void()>& action) {
    auto& button = content_.add<ButtonComponent>(
        ui, {.id = look.id,
             .imageName = paths.Overlay_Folder + (label ? look.labelImage : look.iconImage),
             .size = Size::square(theme.alertButtonSize),
             .at = {0, heightAt(theme.alertButtonYRatioOnPhone, theme.alertButtonYRatioOnTablet)},
             .label = label.value_or("")});
    button.onRelease = [this, action] {
        // Set before the action runs, so that awaitsAnswer() is already false by then.
        isAnswered_ = true;
        // Without the animation nothing here hides the box or disables its buttons; that is left
        // to the action.
        if (!params<Route>().hideWithoutAnimation)
            close();
        if (action)
            action();
    };
    buttons_.push_back(&button);
    return button;
}

/// Whatever the server sent must stay inside the box: the font gives way first, then the single line, then the text.
void AlertOverlayClass::buildBody(const Route& alert) {
    const double top = heightAt(theme.alertTextYRatioOnPhone, theme.alertTextYRatioOnTablet);
    // Needs a button in buttons_, so buildButtons() has to run before this.
    const Size room{ui.screen().width * theme.alertTextWidthRatio, buttons_.front()->top() - top};
    Text::Params look{.text = shortened(alert.contentText),
                      .font = theme.fontSet.normal,
                      .size = theme.fontSizeSet.regular,
                      .align = ui.paragraphAlign()};
    // Holds look by reference, so each call measures the settings as they stand at that moment.
    const auto measure = [&] { return Text(runtime(), look).size(); };

    if (!alert.mustSetWidth) {
        while (measure().width > room.width && look.size > theme.fontSizeSet.small)
            --look.size;
    }
    if (alert.mustSetWidth || measure().width > room.width) {
        // Wrapping now takes care of the width, so the size lost in the loop above is given back;
        // from here on just the height can shrink it.
        look.size = theme.fontSizeSet.regular;
        look.wrapWidth = room.width;
    }
    while (measure().height > room.height && look.size > smallestBodySize) {
        look.lineSpacing = 0.85;
        --look.size;
    }
    if (measure().height > room.height) {
        look.wrapWidth = room.width;
        // The cast rounds down to whole lines: a room of 100 with lines of 30 allows 3.
        look.maxLines =
            static_cast<int>(room.height / Text(runtime(), {.font = look.font, .size = look.size}).height());
    }
    content_.add<Text>(look).setTop(top);
}

/// An overlay that replaces this one meanwhile is safe from the final hide, which ends with this one's transitions.
/// The dim stands beside the box rather than in it, so that it stays whole while the box fades and goes last.
void AlertOverlayClass::close() {
    // Keeps a second press from running an action while the box fades.
    for (ButtonComponent* button : buttons_)
        button->setEnabled(false);

    // Hangs on the box's first step, so the dim fades from 120 to 320 ms, while the box is gone at
    // 240.
    const auto fadeDimLayer = [this] {
        dim_.animate(
            {.time = 200ms, .alpha = 0, .tag = hideTag, .onComplete = [this] { scenes().returnFromOverlay(); }});
    };
    content_.animateInTurn({{.time = 120ms,
                             .scale = 1.08,
                             .alpha = 0.3,
                             .easing = Easing::outQuart,
                             .tag = hideTag,
                             .onComplete = fadeDimLayer},
                            {.time = 120ms, .scale = 1, .alpha = 0, .easing = Easing::outBounce, .tag = hideTag}});
}

} // namespace Scenes::SceneClasses
