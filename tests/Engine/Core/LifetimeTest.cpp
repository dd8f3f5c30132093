/*
 * Checks what happens to timers, listeners, transitions and replies when the object or scope that
 * started them ends, often in the middle of its own callback. The tests start work through a
 * scope, drive it with fake time, taps and events, and compare the log that the callbacks wrote.
 * The last test covers how a group's bounds follow from its children.
 */
#include "Engine/Motion/Timeline.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using LifetimeTest = Tests::EngineTest;

struct Ping {
    int value = 0;
};
struct Pong {};

TEST_F(LifetimeTest, NothingThatARemovedViewStartedRunsAnyMore) {
    // A baseline from before the view exists, so the last check does not assume that the runtime
    // has no listeners of its own.
    const std::size_t listeners = runtime.events().listenerCount();
    auto& outer = stage.add<Group>();
    auto& view = outer.add<Actor>();
    view.scope.after(50ms, note("timer"));
    view.scope.eachFrame(note("frame"));
    view.scope.on<Ping>(note("listener"));
    view.scope.post(note("posted"));
    view.add<Rect>({}).animate({.time = 50ms, .onStep = note("step"), .onComplete = note("transition")});
    const auto reply = view.scope.guard(note("reply"));
    // This group hangs under another part of the stage, so removing the outer group does not reach
    // it as a child. It must go because the scope keeps it.
    const Weak<Group> kept = view.scope.keep(runtime.stage().aboveScenes().add<Group>());
    const Weak<Actor> weak = view;

    // Removes the parent, so the end has to reach the scope of a view further down. The view's
    // reference is still used on the next line, where starting a timer must do nothing.
    outer.removeSelf();
    view.scope.after(1ms, note("started too late"));
    runtime.dispatch(Ping{});
    device.advance(1s);
    reply();

    EXPECT_EQ(log, Log());
    EXPECT_FALSE(kept);
    EXPECT_THROW(weak->setX(1), std::logic_error);
    EXPECT_EQ(runtime.timeline().timerCount() + runtime.timeline().transitionCount(), 0U);
    EXPECT_EQ(runtime.events().listenerCount(), listeners);
}

TEST_F(LifetimeTest, EveryKindOfHandlerMayRemoveItsOwnObjectAndGoOnUsingIt) {
    using Action = std::function<void()>;
    const std::vector<std::function<void(Actor&, Action)>> kinds{
        [](Actor& view, Action act) { view.onTouchEnded(std::move(act)); },
        [](Actor& view, Action act) { view.scope.every(1ms, std::move(act)); },
        [](Actor& view, const Action& act) { view.scope.eachFrame([act](Duration) { act(); }); },
        [](Actor& view, Action act) { view.scope.on<Ping>(std::move(act)); },
        [](Actor& view, const Action& act) { view.animate({.onStep = [act](double) { act(); }}); },
        [](Actor& view, const Action& act) {
            // The first step's callback removes the view, so the second step must never complete
            // and the log keeps one entry.
            view.animateInTurn({{.onComplete = act}, {.onComplete = act}});
        },
    };
    for (const auto& install : kinds) {
        auto& view = stage.add<Actor>();
        // The handler reads this text after removing the view. Text held outside the object makes
        // it likelier that a view destroyed too early shows up.
        view.id = "a name that is too long to be stored in place";
        view.add<Rect>({.size = {100, 100}});
        install(view, [this, &view] {
            view.removeSelf();
            view.removeSelf();
            view.setX(5);
            log.push_back(view.id);
        });
        // One round of tap, event and passing time triggers whichever kind was installed. Several
        // kinds would fire repeatedly, so a single log entry shows that removal ended them.
        device.tapAt({10, 10});
        handle([this] { runtime.dispatch(Ping{}); });
        device.advance(2s);
        EXPECT_EQ(takeLog().size(), 1U);
        EXPECT_TRUE(stage.children().empty());
    }
}

TEST_F(LifetimeTest, AClearedScopeEndsWhatItHadAndServesAgain) {
    Scope scope(runtime);
    scope.after(10ms, note("old"));
    const auto oldReply = scope.guard(note("old reply"));
    scope.clear();
    scope.after(10ms, note("new"));
    oldReply();
    device.advance(20ms);
    EXPECT_EQ(log, Log{"new"});
}

TEST_F(LifetimeTest, ListenersAddedOrRemovedDuringAnEventDoNotHearIt) {
    Scope scope(runtime);
    Handle second;
    const Handle first = scope.listen([&](const Ping& ping) {
        log.push_back("first " + std::to_string(ping.value));
        second.cancel();
        scope.on<Ping>(note("added"));
        // Dispatched from inside a handler, this event reaches its listener at once, which is why
        // "nested" comes before "third" in the log.
        runtime.dispatch(Pong{});
    });
    second = scope.on<Ping>(note("second"));
    scope.on<Ping>(note("third"));
    scope.on<Pong>(note("nested"));

    runtime.dispatch(Ping{7});
    EXPECT_EQ(takeLog(), (Log{"first 7", "nested", "third"}));
    first.cancel();
    runtime.dispatch(Ping{});
    EXPECT_EQ(log, (Log{"third", "added"}));
}

TEST_F(LifetimeTest, AnErrorEndsItsHandlerIsReportedAndTheFrameGoesOn) {
    Scope scope(runtime);
    scope.after(1ms, [&] {
        scope.post(note("posted"));
        // The error ends only this handler. What it posted before still runs, and so does the
        // timer due at 2ms in the same frame.
        require(false, "Broken.");
    });
    scope.after(2ms, note("next"));
    device.frame();
    EXPECT_EQ(log, (Log{"posted", "next"}));
    expectedProblems = {"Escaped: Broken."};
}

TEST_F(LifetimeTest, AGroupsBoundsFollowItsChildren) {
    auto& outer = stage.add<Group>();
    auto& inner = outer.add<Group>(Point{100, 0});
    outer.add<Group>(Point{-500, -500});
    auto& box = inner.add<Rect>({.size = {20, 10}});
    // A rectangle is centred on its position: 20 wide around x = 100 gives 90 to 110. The empty
    // group at -500 adds nothing.
    EXPECT_EQ(outer.bounds(), (Box{90, -5, 110, 5}));

    box.setScale(2);
    inner.add<Rect>({.size = {2, 2}, .at = {0, 49}}).setVisible(false);
    // Scaling doubles the box around its centre, to 80..120 and -10..10. The hidden rectangle
    // still counts: 2 high around y = 49, it moves the bottom edge to 50.
    EXPECT_EQ(outer.bounds(), (Box{80, -10, 120, 50}));
    box.removeSelf();
    EXPECT_EQ(outer.size(), (Size{2, 2}));
}

} // namespace
} // namespace Engine
