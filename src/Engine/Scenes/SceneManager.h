#pragma once

#include "Engine/Core/Scope.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

class Scene;

/// How an overlay is shown.
struct OverlayOptions {
    bool isModal = false; ///< Touches do not reach the scene below.
    Duration fade{};
};

/// Shows one scene at a time, and one overlay over it. Both are asked for by a route: a struct of parameters with a
/// static `name`. Every change waits until the handler that asked for it has returned, and they happen in order.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Runtime& runtime) : runtime_(runtime), scope_(runtime) {}

    void define(std::string_view name, Factory factory) { factories_[name] = std::move(factory); }

    /// Hides the overlay too. Going to the current scene hides it and shows it anew.
    template <class Route>
    void gotoScene(Route route) {
        postScene(Route::name, std::move(route));
    }
    /// Builds the scene, if it never has been, without showing it, and in the frames after reads and scales its
    /// pictures at the sizes at which it shows them, a few at a time; then runs the step, in a frame of its own. For a
    /// scene whose first frame would otherwise have too much to do.
    template <class Route>
    void prepareScene(Route route, std::function<void()> then) {
        prepare(Route::name, std::move(route), std::move(then));
    }
    /// Replaces the overlay that is showing.
    template <class Route>
    void showOverlay(Route route, OverlayOptions options = {}) {
        postOverlay(Route::name, std::move(route), options);
    }
    /// As showOverlay, for an overlay that awaits no answer and that whatever is asked of the scenes after it, in the
    /// same moment, would replace at once: it is kept as its route, and built only if nothing comes after it. The
    /// overlay that it replaces goes in turn all the same.
    template <class Route>
    void showOverlayUnlessReplaced(Route route, OverlayOptions options = {}) {
        deferOverlay(Route::name, std::move(route), options);
    }
    void hideOverlay();
    /// Hides the overlay, and shows anew the last one that was replaced while it awaited an answer, if any. That one is
    /// forgotten at a change of scene, by hideOverlay, and when another that awaits an answer is shown.
    void returnFromOverlay();

    /// Empty when there is none.
    [[nodiscard]] std::string_view currentSceneName() const;
    [[nodiscard]] std::string_view currentOverlayName() const;
    template <class Route>
    [[nodiscard]] bool isCurrent() const {
        return currentSceneName() == Route::name || currentOverlayName() == Route::name;
    }

private:
    struct Showing {
        std::string_view name;
        std::any route;
        OverlayOptions options;
    };

    void postScene(std::string_view name, std::any route);
    void postOverlay(std::string_view name, std::any route, OverlayOptions options);
    void deferOverlay(std::string_view name, std::any route, OverlayOptions options);
    void prepare(std::string_view name, std::any route, std::function<void()> then);
    void changeScene(std::string_view name, const std::any& route);
    /// Adds the scene, hidden, at its first visit; true if it was.
    bool adopt(std::string_view name);
    void openOverlay(std::string_view name, const std::any& route, OverlayOptions options);
    /// Closes the overlay for another, and keeps it to be shown again if it awaits an answer.
    void setAsideOverlay();
    void closeOverlay();
    void hide(Scene& scene);
    [[nodiscard]] std::unique_ptr<Scene> make(std::string_view name) const;
    void run(const std::function<void()>& handler);

    Runtime& runtime_;
    Scope scope_;
    std::map<std::string_view, Factory> factories_;
    std::map<std::string_view, Weak<Scene>> scenes_;
    Weak<Scene> current_;
    Weak<Scene> overlay_;
    OverlayOptions overlayOptions_;
    std::optional<Showing> interrupted_;
    std::optional<Showing> deferred_;
};

} // namespace Engine
