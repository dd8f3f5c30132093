/*
 * Drives a Runtime as a test's finger and eyes would. Input goes through the touch router or the
 * open keyboard editor, time passes only through frame(), and queries walk the display tree for
 * what is shown within the clips. The fakes and the list of problems belong to the device, so they
 * carry over from one boot() to the next. Apart from frame(), which then only moves the clock,
 * what touches the runtime needs a boot() first.
 */
#include "Engine/Headless/Device.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Display/Image.h"
#include "Engine/Display/Shapes.h"
#include "Engine/Display/Stage.h"
#include "Engine/Display/Text.h"
#include "Engine/Input/TouchRouter.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>

namespace Engine {
namespace {

// Lists each parent before its children and siblings in their order, so later entries lie further
// in front. The clip is passed by value: what a group cuts off holds for its own subtree and not
// for its siblings.
void collectVisible(const Group& group, const Transform& toContent, Box clip, std::vector<DisplayObject*>& visible) {
    if (group.clip())
        clip = clip.intersected(toContent.map(*group.clip()));
    for (const auto& child : group.children()) {
        if (!child->isShown())
            continue;
        const Transform childToContent = toContent * child->transform();
        // A group whose own bounds miss the clip is skipped with all its children, even one that
        // reaches outside those bounds.
        if (!childToContent.map(child->localBounds()).intersects(clip))
            continue;
        visible.push_back(child.get());
        if (const Group* inner = child->asGroup())
            collectVisible(*inner, childToContent, clip, visible);
    }
}

const Keyboard::Editor& editorOf(const FakeKeyboard& keyboard) {
    if (!keyboard.editor)
        throw std::runtime_error("No text field has the keyboard focus.");
    return *keyboard.editor;
}

template <class Test>
DisplayObject* frontmost(const std::vector<DisplayObject*>& objects, Test test) {
    // Searches from the end, where the frontmost objects are.
    const auto found = std::ranges::find_if(objects.rbegin(), objects.rend(), test);
    return found == objects.rend() ? nullptr : *found;
}

} // namespace

Runtime& Device::boot(DisplayConfig display) {
    // The scope was made on the old runtime, so it goes first. The old runtime then ends before
    // the new one starts, so that two never use the same fakes at once.
    watch_.reset();
    runtime_.reset();
    runtime_ = std::make_unique<Runtime>(Services{analytics, audio, clock, console, dialogs, files, keyboard,
                                                  localNotifications, network, push, system, vault},
                                         std::move(display), seed_);
    runtime_->renderer().setScreenSize(screen_);
    watch_ = std::make_unique<Scope>(*runtime_);
    watch_->listen([this](const UnhandledError& error) {
        if (error.wasThrown)
            problems_.push_back("Escaped: " + error.errorMessage);
    });
    watch_->listen([this](const MissingAsset& asset) { problems_.push_back("Missing: " + asset.path); });
    return *runtime_;
}

void Device::frame(Duration elapsed) {
    // The clock moves first, so code that runs in this frame already reads the new time.
    clock.sinceEpoch += elapsed;
    if (runtime_)
        runtime_->frame(elapsed);
}

void Device::advance(Duration duration) {
    // A duration of 40'000 runs frames of 16'667, 16'667 and 6'666. As the comparison is strict,
    // the last frame is left to the call below, which also means that a duration of zero still
    // runs one frame.
    for (; duration > frameTime; duration -= frameTime)
        frame();
    frame(duration);
}

void Device::press(Point position) {
    runtime_->touches().press(position);
}

void Device::moveTo(Point position) {
    runtime_->touches().move(position);
}

void Device::release(Point position) {
    runtime_->touches().release(position);
}

void Device::tapAt(Point position) {
    press(position);
    release(position);
}

void Device::drag(Point from, Point to) {
    constexpr int steps = 8;
    press(from);
    // Multiplying by 1.0 keeps the division from being one of integers, which would give 0 until
    // the last step. A drag from 0 to 80 moves to 10, 20 and so on up to 80, so the finger is at
    // its goal before it lifts.
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * (1.0 * step / steps));
    release(to);
}

void Device::tap(std::string_view id) {
    tapAt(get(id).contentBounds().center());
}

void Device::tapText(std::string_view text) {
    const auto reads = [text](DisplayObject* object) {
        const auto* label = dynamic_cast<const Text*>(object);
        // The whole text must match, whereas shows() is content with a part.
        return label && label->text() == text;
    };
    tapAt(expect(frontmost(visibleObjects(), reads), text).contentBounds().center());
}

void Device::type(const std::string& text) {
    // The handler is copied, because it may close the keyboard and so destroy the editor that
    // holds the original. The lookup happens before run() is entered, so a missing focus throws
    // straight to the caller.
    runtime_->dispatcher().run([&, onChange = editorOf(keyboard).onChange] { onChange(text); });
}

void Device::pressReturn() {
    // Copied for the same reason: submitting often dismisses the editor.
    runtime_->dispatcher().run(std::function(editorOf(keyboard).onSubmit));
}

DisplayObject* Device::find(std::string_view id) const {
    DisplayObject* found = frontmost(visibleObjects(), [id](const DisplayObject* object) { return object->id == id; });
    // Climbs while the parent has the same id, so the outermost of an unbroken chain is returned.
    while (found && found->parent() && found->parent()->id == id)
        found = found->parent();
    return found;
}

std::vector<DisplayObject*> Device::visibleObjects() const {
    std::vector<DisplayObject*> visible;
    const Group& root = runtime_->stage().root();
    // Starts with the identity transform, as the root's space is that of the content. The root
    // itself is not listed.
    collectVisible(root, {}, root.localBounds(), visible);
    return visible;
}

std::vector<std::string> Device::visibleTexts() const {
    std::vector<std::string> texts;
    for (const DisplayObject* object : visibleObjects()) {
        if (const auto* label = dynamic_cast<const Text*>(object))
            texts.push_back(label->text());
    }
    return texts;
}

bool Device::shows(std::string_view text) const {
    return std::ranges::any_of(visibleTexts(),
                               [text](const auto& shown) { return shown.find(text) != std::string::npos; });
}

bool Device::showsImage(std::string_view pathEnd) const {
    return std::ranges::any_of(visibleObjects(), [pathEnd](DisplayObject* object) {
        const auto* image = dynamic_cast<const Image*>(object);
        const auto* shape = dynamic_cast<const Rect*>(object);
        return (image && image->path().ends_with(pathEnd)) || (shape && shape->image().ends_with(pathEnd));
    });
}

int Device::paint() {
    int pixels = 0;
    for (const QRect& patch : runtime_->renderer().update())
        pixels += patch.width() * patch.height();
    return pixels;
}

Color Device::colorAt(Point position) {
    // Painting first makes the pixel show the present state of the tree.
    paint();
    const Point pixel = runtime_->renderer().contentToPixels().map(position);
    // The casts drop the fraction, so 10.7 reads pixel 10. Color::hex ignores the top byte, and
    // the result is always opaque.
    return Color::hex(runtime_->renderer().screen().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
}

void Device::screenshot(const std::string& file) {
    paint();
    require(runtime_->renderer().screen().save(QString::fromStdString(file)), "The screenshot could not be written.");
}

std::vector<std::string> Device::problems() const {
    std::vector<std::string> all = problems_;
    // Missing sounds are recorded by the fake itself and added at each call, after the other
    // problems whatever the order in which they occurred.
    for (const std::string& sound : audio.missing)
        all.push_back("Missing: " + sound);
    return all;
}

DisplayObject& Device::expect(DisplayObject* object, std::string_view description) {
    if (!object)
        throw std::runtime_error("Not on the screen: " + std::string(description));
    return *object;
}

} // namespace Engine
