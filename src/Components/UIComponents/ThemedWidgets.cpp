/*
 * Creates widgets with the theme's pictures, fonts, colours and measures filled in, so that
 * screens pass only what differs. Each function adds the widget to the given parent and returns a
 * reference for further placing or control; the parent holds the widget. addHeaderBar builds on
 * addBackButton, while the others stand alone. Places taken from the screen's size fit a parent
 * whose origin is the screen's top-left corner.
 */
#include "Components/UIComponents/ThemedWidgets.h"

#include "Engine/Scenes/SceneManager.h"
#include "Managers/Routes.h"
#include "Views/ProfileIndicatorView.h"

namespace Components::UIComponents {

Engine::Spinner& addSpinner(Engine::Group& parent, const std::string& folder, Engine::Point at) {
    // At 10 degrees every 20 ms a full turn takes 36 steps, or 720 ms.
    return parent.add<Engine::Spinner>(
        {.path = folder + "waitingIndicator.png", .size = {20, 20}, .at = at, .degreesPerStep = 10, .stepTime = 20ms});
}

Engine::TabBar& addTabBar(Engine::Group& parent, const Views::Context& ui, std::vector<Engine::TabBar::Tab> tabs,
                          std::size_t selected) {
    const Data::Theme& theme = ui.theme;
    const std::string& folder = ui.paths.Commons_Folder;
    auto& bar = parent.add<Engine::TabBar>({.size = {ui.screen().width, theme.friendSceneTabBarHeight},
                                            .at = ui.screen().center(),
                                            .background = folder + "tabBarBack.png",
                                            .selectedLeft = folder + "tabBarSelL.png",
                                            .selectedMiddle = folder + "tabBarSelM.png",
                                            .selectedRight = folder + "tabBarSelR.png",
                                            .selectedEndWidth = 40,
                                            .iconSize = theme.friendSceneTabBarButtonSize,
                                            .font = theme.fontSet.dinar,
                                            .fontSize = theme.fontSizeSet.normal,
                                            .offColor = theme.friendTabBarOffTextColor,
                                            .onColor = theme.friendTabBarOnTextColor,
                                            .tabs = std::move(tabs),
                                            .selected = selected});
    // The centre given above settles the horizontal place. The vertical one is replaced here, once
    // the bar has its height.
    bar.setBottom(ui.screen().height);
    return bar;
}

// The parameters come by value, so overwriting them leaves the caller's own untouched. Whatever is
// not set here, such as the place or the size, passes through as given.
Engine::TextField& addTextField(Engine::Group& parent, const Views::Context& ui, Engine::TextField::Params params) {
    const Data::Theme& theme = ui.theme;
    params.font = theme.fontSet.normal;
    params.fontSize = theme.fontSizeSet.regular;
    params.textColor = theme.colorSet.white;
    params.fill = theme.colorSet.C191d2c;
    params.border = {1.2, theme.colorSet.Cf5b400};
    params.cornerRadius = 7;
    return parent.add<Engine::TextField>(params);
}

Engine::ProgressView& addProgressView(Engine::Group& parent, const Views::Context& ui, Engine::Size size,
                                      Engine::Point at, bool isAnimated) {
    constexpr double frameSide = 64;
    const std::string sheet = ui.paths.Commons_Folder + "progressBarImages.png";
    // The frames in the sheet are squares of 64. On screen a piece keeps that width but takes the
    // height asked for, while the whole bar takes the width.
    return parent.add<Engine::ProgressView>({.sheet = Engine::ImageSheet::strip(sheet, {frameSide, frameSide}, 6),
                                             .pieceSize = {frameSide, size.height},
                                             .width = size.width,
                                             .at = at,
                                             .isAnimated = isAnimated});
}

Engine::Group& addAvatar(Engine::Group& parent, const Views::Context& ui, double frameSize, Engine::Point at) {
    return parent.add<Views::ProfileIndicatorView>(ui, {.frameSize = frameSize,
                                                        .imageName = ui.paths.Profile_Folder + "avatarFrame.png",
                                                        .hasBackground = true,
                                                        .at = at});
}

ButtonComponent& addBackButton(Engine::Group& parent, const Views::Context& ui, Engine::Size size) {
    // No position is set here, so the caller places the button. The callback holds a reference to
    // the scene manager itself and does not depend on the context object, but the manager must
    // outlive the button.
    return parent.add<ButtonComponent>(
        ui, {.id = "backButton",
             .imageName = ui.paths.Commons_Folder + "backButton.png",
             .size = size,
             .onRelease = [&scenes = ui.runtime.scenes()] { scenes.gotoScene(Scenes::MainMenuScene{}); }});
}

Engine::Image& addHeaderBar(Engine::Group& parent, const Views::Context& ui, Engine::Size size) {
    // Half the bar's height as the centre puts its top edge at 0, the top of the screen.
    auto& bar = parent.add<Engine::Image>(
        {.path = ui.paths.Commons_Folder + "header.png", .size = size, .at = {ui.screen().width / 2, size.height / 2}});
    // A bar 50 high gets a key 40 high and 68 wide.
    const double keyHeight = 0.8 * size.height;
    // Added after the bar, so that it is drawn over it. The key is the bar's sibling and not its
    // child: moving or removing the returned bar later leaves the key where it is.
    ButtonComponent& back = addBackButton(parent, ui, {1.7 * keyHeight, keyHeight});
    back.setY(bar.y());
    // The inset is a share of the bar's width, not of the screen's: 20 for a bar 400 wide.
    back.setLeft(bar.left() + 0.05 * size.width);
    return bar;
}

} // namespace Components::UIComponents
