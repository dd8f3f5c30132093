#pragma once

#include "Engine/Core/DisplayConfig.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SystemEvents.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Services.h"

#include <memory>
#include <string_view>

namespace Engine {

class Dispatcher;
class Renderer;
class SceneManager;
class Stage;
class Timeline;
class TouchRouter;

/// One running engine: everything that a game is handed. A host (the desktop window, or a headless device) makes it,
/// and feeds it time, touches and system events. Any number can live in one process.
class Runtime {
public:
    Runtime(Services services, DisplayConfig display, std::uint64_t seed);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] const Services& services() const { return services_; }
    [[nodiscard]] const DisplayConfig& display() const { return display_; }
    [[nodiscard]] Size contentSize() const { return display_.content; }
    Random& random() { return random_; }
    EventBus& events() { return events_; }
    Stage& stage() { return *stage_; }
    SceneManager& scenes() { return *scenes_; }
    TouchRouter& touches() { return *touches_; }
    Timeline& timeline() { return *timeline_; }
    Dispatcher& dispatcher() { return *dispatcher_; }
    Renderer& renderer() { return *renderer_; }

    template <class Event>
    void dispatch(const Event& event) {
        events_.dispatch(event);
    }
    /// Stops every transition that carries the tag, whatever its target.
    void cancelTransitions(std::string_view tag);
    /// While it is on, nothing can be touched.
    void setActivityIndicator(bool isOn);
    [[nodiscard]] bool isActivityIndicatorOn() const;
    /// Removes everything from the screen. A game calls it before it destroys what its views refer to.
    void shutDown();

    // What the host calls.

    /// Moves timers and transitions on and runs the per-frame callbacks; nothing, while suspended.
    void frame(Duration elapsed);
    void notify(SystemEvent::Type type);
    /// True if a listener took the key.
    bool key(std::string keyName, KeyEvent::Phase phase);
    [[nodiscard]] bool isSuspended() const { return isSuspended_; }

private:
    void report(const std::string& error);

    Services services_;
    DisplayConfig display_;
    Random random_;
    EventBus events_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<Timeline> timeline_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<TouchRouter> touches_;
    std::unique_ptr<SceneManager> scenes_;
    bool isSuspended_ = false;
};

} // namespace Engine
