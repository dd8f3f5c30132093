/*
 * Supplies the building blocks that scenes and overlays are put together from. The helpers that
 * take a parent convert screen points into that parent's coordinates, so a piece lands on the same
 * spot of the screen whichever group holds it; the others add to the scene itself. Sizes, fonts
 * and image folders come from the shared context.
 */
#include "Scenes/SceneClasses/ParentSceneClass.h"

#include "Engine/Services/Keyboard.h"

namespace Scenes::SceneClasses {

// Only references to the context and its members are kept, so the context must outlive the scene.
ParentSceneClass::ParentSceneClass(const Views::Context& context)
    : Scene(context.runtime), ui(context), theme(context.theme), paths(context.paths) {}

Engine::Image& ParentSceneClass::addBackground(const std::string& path) {
    return add<Image>(
        {.path = path, .size = ui.screen(), .at = ui.screen().center(), .fit = Engine::Picture::Fit::Cover});
}

Engine::Rect& ParentSceneClass::addDimLayer(Group& parent) {
    // Sized by the theme's maximum instead of the screen, so the layer can reach beyond the
    // content area.
    auto& dim = parent.add<Rect>({.size = {theme.screenMaxWidth, theme.screenMaxHeight},
                                  .at = parent.contentToLocal(ui.screen().center()),
                                  .fill = theme.colorSet.transparentBlack});
    dim.onTouchEnded([this] { runtime().services().keyboard.dismiss(); });
    return dim;
}

Engine::Image& ParentSceneClass::addPanel(Group& parent, const std::string& path) {
    return parent.add<Image>({.path = path, .size = ui.screen(), .at = parent.contentToLocal(ui.screen().center())});
}

void ParentSceneClass::addOverlayFrame(const std::string& panelPath) {
    // The layer goes in first, so that the panel lies over it.
    addDimLayer(*this);
    addPanel(*this, panelPath);
}

Engine::Image& ParentSceneClass::addTitle(const std::string& path, Size size, double heightRatio) {
    return add<Image>({.path = path, .size = size, .at = ui.centeredAt(heightRatio)});
}

void ParentSceneClass::addHeading(Group& parent, std::string text, double heightRatio) {
    parent.add<Text>({.text = std::move(text),
                      .font = theme.fontSet.bold,
                      .size = theme.fontSizeSet.big,
                      .at = parent.contentToLocal(ui.centeredAt(heightRatio))});
}

double ParentSceneClass::byShape(double onPhone, double onTablet) const {
    constexpr double tabletHeight = 480;
    // A height of exactly 480 still takes the tablet's ratio; 568 takes the phone's.
    return ui.screen().height > tabletHeight ? onPhone : onTablet;
}

ParentSceneClass::ButtonComponent& ParentSceneClass::addOverlayButton(const std::string& buttonId,
                                                                      const std::string& imageName, double heightRatio,
                                                                      std::function<void()> onRelease) {
    return add<ButtonComponent>(ui, {.id = buttonId,
                                     .imageName = paths.Overlay_Folder + imageName,
                                     .size = {73, 68},
                                     .at = ui.centeredAt(heightRatio),
                                     .onRelease = std::move(onRelease)});
}

void ParentSceneClass::setSideBySide(DisplayObject& confirm, DisplayObject& cancel) {
    constexpr double gap = 20;
    // The centre is read before anything moves, because setLeft() changes confirm's x. With a
    // centre of 160, confirm starts at 170 and cancel ends at 150, which leaves the gap of 20
    // around the old centre whatever the buttons' widths are.
    const double center = confirm.x();
    confirm.setLeft(center + gap / 2);
    cancel.setRight(center - gap / 2);
}

} // namespace Scenes::SceneClasses
