#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scope.h"
#include "Engine/Display/Group.h"
#include "Engine/Headless/Fakes.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A phone for tests: the real tree, touch and painting code on a virtual clock, with fakes for services. It is used
/// as a player would use it: tap, wait, read the screen. Its storage outlasts a run.
class Device {
public:
    static constexpr Duration frameTime{16'667};

    explicit Device(PixelSize screen = {405, 720}, std::uint64_t seed = 1) : screen_(screen), seed_(seed) {}

    FakeAnalytics analytics;
    FakeAudio audio;
    FakeClock clock;
    FakeConsole console;
    FakeDialogs dialogs;
    FakeFiles files;
    FakeKeyboard keyboard;
    FakeLocalNotifications localNotifications;
    FakeNetwork network;
    FakePush push;
    FakeSystem system;
    FakeVault vault;

    /// Starts a run, in place of the one before.
    Runtime& boot(DisplayConfig display = {.content = {320, 568}});
    [[nodiscard]] Runtime& runtime() const { return *runtime_; }
    [[nodiscard]] PixelSize screenSize() const { return screen_; }

    void frame(Duration elapsed = frameTime);
    /// Exactly this long, frame by frame.
    void advance(Duration duration);
    void suspend() { runtime_->notify(SystemEvent::Type::applicationSuspend); }
    void resume() { runtime_->notify(SystemEvent::Type::applicationResume); }
    /// Tells the game that it ends, as a host does before it tears the game down.
    void end() { runtime_->notify(SystemEvent::Type::applicationExit); }

    // The finger, in content coordinates. None of these takes time.
    void press(Point position);
    void moveTo(Point position);
    void release(Point position);
    void tapAt(Point position);
    void drag(Point from, Point to);
    /// Taps the middle of an object, whatever lies over it. Throws if it is not on the screen.
    void tap(std::string_view id);
    void tapText(std::string_view text);
    /// Replaces the text of the field that has the keyboard focus.
    void type(const std::string& text);
    void pressReturn();

    /// The frontmost object on the screen with this id, or null. Of a group that shares its id with a child, as a
    /// button does with its image, the group.
    [[nodiscard]] DisplayObject* find(std::string_view id) const;
    template <class Object = DisplayObject>
    [[nodiscard]] Object& get(std::string_view id) const {
        return dynamic_cast<Object&>(expect(find(id), id));
    }
    /// Every object that is shown and lies at least partly within the screen and its clips, from back to front.
    [[nodiscard]] std::vector<DisplayObject*> visibleObjects() const;
    [[nodiscard]] std::vector<std::string> visibleTexts() const;
    /// Whether a visible text holds this one.
    [[nodiscard]] bool shows(std::string_view text) const;
    /// Whether the path of a visible image, or of a shape's fill, ends so.
    [[nodiscard]] bool showsImage(std::string_view pathEnd) const;

    /// Brings the screen up to date, and returns how many pixels that took.
    int paint();
    [[nodiscard]] Color colorAt(Point position);
    void screenshot(const std::string& file);

    /// The errors that escaped a handler and the assets that were missed, over all runs.
    [[nodiscard]] std::vector<std::string> problems() const;

private:
    static DisplayObject& expect(DisplayObject* object, std::string_view description);

    PixelSize screen_;
    std::uint64_t seed_;
    std::vector<std::string> problems_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Scope> watch_;
};

} // namespace Engine
