/*
 * Carries out changes of scene and overlay as tasks posted to one scope, so that a request returns
 * before anything changes. Each change closes or hides what is showing, then builds or reuses the
 * next scene and runs its phases. Scenes are built once and stay on the stage, while overlays are
 * built for each showing and removed on closing. An overlay may also wait as a mere route:
 * deferred_ holds one not yet built, interrupted_ one that was replaced before it had its answer.
 */
#include "Engine/Scenes/SceneManager.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Display/Shapes.h"
#include "Engine/Display/Stage.h"
#include "Engine/Input/TouchRouter.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Services/Keyboard.h"

#include <utility>

namespace Engine {

void SceneManager::hideOverlay() {
    // Cleared at the request, not in the task, so that the tasks deferOverlay() has already posted
    // find nothing to open.
    deferred_.reset();
    scope_.post([this] {
        interrupted_.reset();
        closeOverlay();
    });
}

void SceneManager::returnFromOverlay() {
    // What it returns from may be the deferred overlay, as it would have been shown by now.
    if (auto showing = std::exchange(deferred_, std::nullopt))
        postOverlay(showing->name, std::move(showing->route), showing->options);
    // Say A awaits an answer and a deferred B does not: the tasks open B, which sets A aside, then
    // close B and open A anew.
    scope_.post([this] {
        // setAsideOverlay() would not do here: it would note the overlay being left as the one to
        // return to.
        closeOverlay();
        // Taken out before the call, because openOverlay() may itself write to interrupted_.
        if (const auto showing = std::exchange(interrupted_, std::nullopt))
            openOverlay(showing->name, showing->route, showing->options);
    });
}

std::string_view SceneManager::currentSceneName() const {
    return current_ ? current_->name() : "";
}

std::string_view SceneManager::currentOverlayName() const {
    return overlay_ ? overlay_->name() : "";
}

void SceneManager::postScene(std::string_view name, std::any route) {
    deferred_.reset();
    scope_.post([this, name, route = std::move(route)] { changeScene(name, route); });
}

void SceneManager::postOverlay(std::string_view name, std::any route, OverlayOptions options) {
    deferred_.reset();
    scope_.post([this, name, route = std::move(route), options] { openOverlay(name, route, options); });
}

void SceneManager::deferOverlay(std::string_view name, std::any route, OverlayOptions options) {
    const bool isScheduled = deferred_.has_value();
    deferred_ = Showing{name, std::move(route), options};
    // A second request in the same moment only swaps the stored route. The two tasks already
    // posted will serve it.
    if (isScheduled)
        return;
    // The overlay that it replaces goes in turn, as it would if this one were built now: an answer that that one
    // still waits for, later in the same moment, must find it gone rather than hide this one.
    scope_.post([this] {
        if (deferred_)
            setAsideOverlay();
    });
    scope_.postLast([this] {
        if (const auto showing = std::exchange(deferred_, std::nullopt))
            openOverlay(showing->name, showing->route, showing->options);
    });
}

void SceneManager::prepare(std::string_view name, std::any route, std::function<void()> then) {
    // Reading and scaling a mebibyte of pictures takes about a quarter of a frame, beside the frame's own work.
    constexpr qsizetype budget = qsizetype{1} << 20;
    auto from = std::make_shared<std::optional<std::size_t>>();
    // Shared because the callback is made before the handle that it must cancel exists.
    auto frames = std::make_shared<Handle>();
    *frames = scope_.eachFrame([this, name, route = std::move(route), then = std::move(then), from, frames](Duration) {
        // The first frame only builds the scene, and its pictures wait for the next. A scene that
        // already exists keeps its route and is not created again, but its pictures are still
        // prepared.
        if (!*from) {
            if (adopt(name)) {
                Scene& scene = *scenes_[name];
                scene.route_ = route;
                run([&] { scene.create(); });
            }
            *from = 0;
            return;
        }
        const Scene* scene = scenes_[name].get();
        if (const auto next = scene ? runtime_.renderer().prepare(*scene, **from, budget) : std::nullopt) {
            *from = next;
            return;
        }
        // Copied so that the step does not depend on this callback's captures once it is
        // cancelled. Cancelling comes first, so that the step runs once.
        const std::function<void()> step = then;
        frames->cancel();
        step();
    });
}

bool SceneManager::adopt(std::string_view name) {
    if (scenes_[name])
        return false;
    scenes_[name] = runtime_.stage().scenes().adopt(make(name));
    scenes_[name]->setVisible(false);
    return true;
}

void SceneManager::changeScene(std::string_view name, const std::any& route) {
    // Also false for a scene that prepare() has built, so create() does not run a second time.
    const bool isFirstVisit = adopt(name);
    runtime_.touches().cancel();
    interrupted_.reset();
    closeOverlay();
    if (current_)
        hide(*current_);

    current_ = scenes_[name];
    Scene& scene = *current_;
    // Set before the phases run, as their handlers may read route().
    scene.route_ = route;
    if (isFirstVisit)
        run([&] { scene.create(); });
    run([&] { scene.show(Scene::Phase::Will); });
    scene.setVisible(true);
    run([&] { scene.show(Scene::Phase::Did); });
}

void SceneManager::openOverlay(std::string_view name, const std::any& route, OverlayOptions options) {
    // Built before the old overlay is touched: if the factory throws, that one stays as it was.
    std::unique_ptr<Scene> made = make(name);
    setAsideOverlay();

    Group& layer = runtime_.stage().overlays();
    if (options.isModal)
        layer.add<Rect>({.size = runtime_.contentSize(), .at = runtime_.contentSize().center()}).swallowTouches();
    Scene& overlay = layer.adopt(std::move(made));
    overlay_ = overlay;
    overlay.route_ = route;
    overlayOptions_ = options;
    // This comes after setAsideOverlay(), so if A and its replacement B both await an answer, A is
    // noted and at once forgotten. Returning from B then shows no overlay.
    if (overlay.awaitsAnswer())
        interrupted_.reset();
    run([&] { overlay.create(); });
    run([&] { overlay.show(Scene::Phase::Will); });

    // Runs at once without a fade, otherwise when the fade has ended.
    const auto arrive = [&overlay] { overlay.show(Scene::Phase::Did); };
    if (options.fade == Duration::zero()) {
        run(arrive);
    } else {
        overlay.setAlpha(0);
        overlay.animate({.time = options.fade, .alpha = 1, .onComplete = arrive});
    }
}

void SceneManager::setAsideOverlay() {
    runtime_.touches().cancel();
    // Noted before closing, while the name and route can still be read. An overlay that awaits
    // nothing leaves an earlier note alone, so A survives being followed by B and then C.
    if (overlay_ && overlay_->awaitsAnswer())
        interrupted_ = {overlay_->name(), overlay_->route_, overlayOptions_};
    closeOverlay();
    runtime_.services().keyboard.dismiss();
}

void SceneManager::closeOverlay() {
    if (!overlay_)
        return;
    Scene& overlay = *overlay_;
    hide(overlay);
    run([&] { overlay.destroy(); });
    // Empties the whole layer, which takes a modal overlay's touch-swallowing rectangle along with
    // it.
    runtime_.stage().overlays().removeChildren();
}

void SceneManager::hide(Scene& scene) {
    runtime_.services().keyboard.dismiss();
    run([&] { scene.hide(Scene::Phase::Will); });
    // hide(Will) can still use what the visit owns; hide(Did) cannot.
    scene.visit.clear();
    scene.setVisible(false);
    run([&] { scene.hide(Scene::Phase::Did); });
}

std::unique_ptr<Scene> SceneManager::make(std::string_view name) const {
    const auto factory = factories_.find(name);
    require(factory != factories_.end(), "A scene must be defined before it is opened.");
    std::unique_ptr<Scene> scene = factory->second();
    // A view, not a copy: the characters must outlive the scene, as a route's static name does.
    scene->name_ = name;
    return scene;
}

/// A phase that fails is reported, and the change still goes through: half a change would leave no scene at all.
void SceneManager::run(const std::function<void()>& handler) {
    runtime_.dispatcher().run(handler);
}

} // namespace Engine
