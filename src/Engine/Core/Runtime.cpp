/*
 * Builds the engine's parts and passes the host's frames, keys and system events on to them.
 * Frames go to the timeline; key and system events are dispatched inside the dispatcher, whose
 * error callback leads back to report().
 */
#include "Engine/Core/Runtime.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Display/Stage.h"
#include "Engine/Input/TouchRouter.h"
#include "Engine/Motion/Timeline.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Services/Console.h"

namespace Engine {

// The parts are made in the order of their declaration, and each may use only earlier ones: the
// renderer is handed this runtime before the stage exists. They are destroyed in reverse.
Runtime::Runtime(Services services, DisplayConfig display, std::uint64_t seed)
    : services_(services), display_(std::move(display)), random_(seed),
      dispatcher_(std::make_unique<Dispatcher>([this](const std::string& error) { report(error); })),
      timeline_(std::make_unique<Timeline>(*dispatcher_)), renderer_(std::make_unique<Renderer>(*this)),
      stage_(std::make_unique<Stage>(*this)), touches_(std::make_unique<TouchRouter>(*stage_, *dispatcher_)),
      scenes_(std::make_unique<SceneManager>(*this)) {}

Runtime::~Runtime() {
    shutDown();
}

void Runtime::cancelTransitions(std::string_view tag) {
    timeline_->cancelTransitions(nullptr, tag);
}

void Runtime::setActivityIndicator(bool isOn) {
    stage_->setActivityIndicator(isOn);
}

bool Runtime::isActivityIndicatorOn() const {
    return stage_->isActivityIndicatorOn();
}

void Runtime::shutDown() {
    stage_->clear();
    dispatcher_->clear();
}

void Runtime::frame(Duration elapsed) {
    if (!isSuspended_)
        timeline_->advance(elapsed);
}

void Runtime::notify(SystemEvent::Type type) {
    if (type == SystemEvent::Type::applicationSuspend)
        touches_->cancel();
    // Set before the listeners run, so they already see the new state. Any other event,
    // applicationExit included, lifts the suspension.
    isSuspended_ = type == SystemEvent::Type::applicationSuspend;
    dispatcher_->run([&] { dispatch(SystemEvent{type}); });
}

bool Runtime::key(std::string keyName, KeyEvent::Phase phase) {
    bool isHandled = false;
    // The event refers to the local `isHandled`, so a listener must not keep that reference after
    // the call.
    dispatcher_->run([&] { dispatch(KeyEvent{std::move(keyName), phase, isHandled}); });
    return isHandled;
}

void Runtime::report(const std::string& error) {
    services_.console.writeLine("Unhandled error: " + error);
    // A listener for UnhandledError may throw as well. That second error goes to the console
    // alone, since dispatching it again could go round without end.
    try {
        dispatch(UnhandledError{.errorMessage = error, .wasThrown = true});
    } catch (const std::exception& second) {
        services_.console.writeLine(std::string("Reporting it failed too: ") + second.what());
    }
}

} // namespace Engine
