#pragma once

#include "Components/UIComponents/ButtonComponent.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Managers/Routes.h"
#include "Views/Context.h"
#include "Views/Vocabulary.h"

namespace Scenes::SceneClasses {

/// The base of every scene and overlay, with the pieces that most of them start from. A scene class names its
/// `Route`, and takes the context and then whatever else it needs.
class ParentSceneClass : public Engine::Scene, public Views::Vocabulary {
public:
    /// Lets the class's route open it. What it needs must outlive the run.
    template <class SceneClass, class... Needs>
    static void newScene(const Views::Context& context, Needs&... needs) {
        context.runtime.scenes().define(
            SceneClass::Route::name, [&context, &needs...] { return std::make_unique<SceneClass>(context, needs...); });
    }

protected:
    using ButtonComponent = Components::UIComponents::ButtonComponent;

    explicit ParentSceneClass(const Views::Context& context);

    /// The parameters of the current visit.
    template <class Route>
    [[nodiscard]] const Route& params() const {
        return std::any_cast<const Route&>(route());
    }
    [[nodiscard]] Engine::SceneManager& scenes() const { return runtime().scenes(); }

    /// An opaque picture that covers the content area and keeps its proportions.
    Image& addBackground(const std::string& path);
    /// The dark layer of an overlay. It keeps touches from the scene below, and a touch on it puts the keyboard away.
    Rect& addDimLayer(Group& parent);
    /// An overlay's panel, stretched over the content area.
    Image& addPanel(Group& parent, const std::string& path);
    /// The dark layer with the panel on it.
    void addOverlayFrame(const std::string& panelPath);
    /// A title ribbon, centred at this fraction of the content height.
    Image& addTitle(const std::string& path, Size size, double heightRatio);
    /// An overlay's heading in letters, centred at this fraction of the content height.
    void addHeading(Group& parent, std::string text, double heightRatio);
    /// Between a theme's "OnPhone" and "OnTablet" ratio, for an overlay on the alert's panel: by Context::isTall.
    [[nodiscard]] double byTallness(double onPhone, double onTablet) const { return ui.isTall() ? onPhone : onTablet; }
    /// The same for the other overlays, to which every screen that is taller than 2:3 is a phone's.
    [[nodiscard]] double byShape(double onPhone, double onTablet) const;
    /// An overlay's icon key, from the overlay folder, centred at this fraction of the content height.
    ButtonComponent& addOverlayButton(const std::string& buttonId, const std::string& imageName, double heightRatio,
                                      std::function<void()> onRelease);
    /// Moves two buttons of the centre line apart: the one that confirms to the right.
    static void setSideBySide(DisplayObject& confirm, DisplayObject& cancel);

    const Views::Context& ui;
    const Data::Theme& theme;
    const Data::Definitions::PathsData& paths;
};

} // namespace Scenes::SceneClasses
