#include "Engine/Desktop/Window.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Desktop/FramePacing.h"
#include "Engine/Desktop/PointerShape.h"
#include "Engine/Input/TouchRouter.h"
#include "Engine/Rendering/Conversions.h"
#include "Engine/Rendering/Renderer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// A screen on which something moves, or a callback runs, without changing what is shown wakes less often after a
/// while.
constexpr int stillFramesBeforeResting = 90;
constexpr int framesPerSecondAtRest = 15;

bool isBackKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Escape && !event.isAutoRepeat();
}

} // namespace

Window::Window() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(50, 50);
    // For the pointer's shape, which follows what is under it.
    setMouseTracking(true);
    frames_.setTimerType(Qt::PreciseTimer);
    frames_.callOnTimeout(this, &Window::runFrame);
}

void Window::attach(Runtime& runtime) {
    runtime_ = &runtime;
    runtime.renderer().setScreenSize(sizeInPixels());
    // What a handler changes outside a frame must be drawn, and what it starts must begin on time.
    runtime.dispatcher().whenSettled([this] { hurry(); });
}

void Window::detach() {
    hide();
    frames_.stop();
    runtime_->dispatcher().whenSettled({});
    runtime_ = nullptr;
}

void Window::setSizeInPixels(PixelSize size) {
    resize(QSize(size.width, size.height) / devicePixelRatio());
}

PixelSize Window::sizeInPixels() const {
    const QSize pixels = size() * devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

QTransform Window::contentToWindow() const {
    const double shrink = 1 / devicePixelRatio();
    return toQt(runtime_->renderer().contentToPixels()) * QTransform::fromScale(shrink, shrink);
}

/// Painted straight into the window's own picture, and only where it needs it: what changed, or what was uncovered.
void Window::paintEvent(QPaintEvent* event) {
    // A new size, or a move to a screen of another density, cannot wait for the next frame. Neither can what changed
    // since the last, as the objects that it painted may be gone; what it changed elsewhere comes next.
    Renderer& renderer = runtime_->renderer();
    renderer.setScreenSize(sizeInPixels());
    const QRegion late = renderer.takeChanges();

    // In device pixels, so that pictures are copied and never resampled.
    const double ratio = devicePixelRatio();
    QPainter painter(this);
    painter.scale(1 / ratio, 1 / ratio);
    QRegion patches;
    for (const QRect& patch : event->region())
        patches += QTransform::fromScale(ratio, ratio).mapRect(QRectF(patch)).toAlignedRect();
    renderer.paint(painter, patches);
    painter.end();
    requestPaint(late - patches);
    startFrames();
}

void Window::changeEvent(QEvent* event) {
    if (runtime_ && event->type() == QEvent::WindowStateChange) {
        startFrames();
        hurry();
    }
}

void Window::enterEvent(QEnterEvent* event) {
    pointer_ = event->position();
    hasPointerMoved_ = true;
    hurry();
}

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    wake();
    runtime_->touches().press(fingerAt(*event));
}

/// A mouse reports itself several times a frame. The finger is followed once a frame, as a touch screen reports it,
/// and the pointer is shaped at most once.
void Window::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->position();
    hasPointerMoved_ = true;
    if (event->buttons().testFlag(Qt::LeftButton))
        fingerMovedTo_ = event->position();
    // The pointer's shape is not left for a sleep's length, nor for a rest's.
    hurry();
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    followFinger();
    runtime_->touches().release(fingerAt(*event));
}

void Window::followFinger() {
    if (const auto finger = std::exchange(fingerMovedTo_, std::nullopt))
        runtime_->touches().move(contentAt(*finger));
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (!isBackKey(*event))
        return;
    wake();
    runtime_->key("back", KeyEvent::Phase::Down);
}

void Window::keyReleaseEvent(QKeyEvent* event) {
    if (isBackKey(*event))
        runtime_->key("back", KeyEvent::Phase::Up);
}

void Window::startFrames() {
    if (frames_.isActive())
        return;
    sinceLastFrame_.start();
    scheduleFrame();
}

/// A timer counts whole milliseconds, and one of 16 would outrun the screen. Frames that were missed are not made up.
/// A sleep is counted from the start of the frame, as game time is, and ends at the due moment or just after it.
void Window::scheduleFrame() {
    const auto now = std::chrono::steady_clock::now();
    // Within a handler that keeps the event loop turning, no frame can run, so they are tried at the usual rate.
    const bool isTouched = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    const std::optional<Duration> sleep =
        runtime_->dispatcher().isDispatching() ? std::nullopt : timeToSleep(runtime_->timeline(), isTouched);
    if (sleep) {
        isAsleep_ = true;
        const auto rest =
            std::max<std::chrono::nanoseconds>(*sleep - std::chrono::nanoseconds(sinceLastFrame_.nsecsElapsed()), 0ns);
        nextFrame_ = now + rest;
        frames_.start(std::chrono::ceil<std::chrono::milliseconds>(rest));
        return;
    }
    isAsleep_ = false;
    const int rate = isResting() ? framesPerSecondAtRest : runtime_->display().framesPerSecond;
    const auto period = std::chrono::nanoseconds(1s) / rate;
    nextFrame_ += period;
    if (nextFrame_ < now)
        nextFrame_ = now + period;
    frames_.start(std::chrono::round<std::chrono::milliseconds>(nextFrame_ - now));
}

bool Window::isResting() const {
    return stillFrames_ >= stillFramesBeforeResting;
}

/// Game time is brought up to date first, or what the touch sets in motion would start part of the way through.
void Window::wake() {
    const bool wasResting = isResting() || isAsleep_;
    stillFrames_ = 0;
    if (wasResting && !isInFrame_) {
        nextFrame_ = {};
        runFrame();
    }
}

/// Cuts a sleep or a rest short: the next frame comes a frame's length after the last, or at once if that has passed.
/// The window stays asleep until then, so that a touch that comes first still brings game time up to date.
void Window::hurry() {
    if (!runtime_ || isInFrame_ || !frames_.isActive())
        return;
    const auto period = std::chrono::nanoseconds(1s) / runtime_->display().framesPerSecond;
    const std::chrono::nanoseconds sinceLastFrame(sinceLastFrame_.nsecsElapsed());
    const auto wait = std::max<std::chrono::nanoseconds>(period - sinceLastFrame, 0ns);
    const auto now = std::chrono::steady_clock::now();
    if (nextFrame_ <= now + wait)
        return;
    nextFrame_ = now + wait;
    frames_.start(std::chrono::round<std::chrono::milliseconds>(wait));
}

void Window::runFrame() {
    isAsleep_ = false;
    // A handler that waits for the keyring keeps the event loop turning. The game must not be entered twice.
    if (runtime_->dispatcher().isDispatching())
        return scheduleFrame();

    if (isMinimized() != runtime_->isSuspended())
        runtime_->notify(isMinimized() ? SystemEvent::Type::applicationSuspend : SystemEvent::Type::applicationResume);
    if (runtime_->isSuspended()) {
        if (isMinimized())
            frames_.stop();
        else
            scheduleFrame();
        return;
    }

    followFinger();
    const std::chrono::nanoseconds elapsed(sinceLastFrame_.nsecsElapsed());
    sinceLastFrame_.start();
    isInFrame_ = true;
    runtime_->frame(std::chrono::round<Duration>(elapsed));
    render();
    isInFrame_ = false;
    scheduleFrame();
}

void Window::render() {
    Renderer& renderer = runtime_->renderer();
    renderer.setScreenSize(sizeInPixels());
    const QRegion damage = renderer.takeChanges();
    const bool isTouched = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    stillFrames_ = damage.isEmpty() && !isTouched ? std::min(stillFrames_ + 1, stillFramesBeforeResting) : 0;
    requestPaint(damage);
    // What is under a pointer that stands still may change too, as when an overlay closes, but only where it looks
    // different: a button that shakes elsewhere leaves the pointer alone. Where the pointer is was told by its last
    // move, as asking the display would wait for its answer.
    const bool hasPointerMoved = std::exchange(hasPointerMoved_, false);
    if ((!hasPointerMoved && damage.isEmpty()) || !underMouse())
        return;
    if (!hasPointerMoved && pointer_) {
        const QPointF pixel = *pointer_ * devicePixelRatio();
        if (!damage.contains(QPoint(qFloor(pixel.x()), qFloor(pixel.y()))))
            return;
    }
    // The moves over an open editor, and the shape there, are the editor's: where the window last saw the pointer is
    // stale, unless it has just seen it.
    if (!hasPointerMoved && isPointerOverChild()) {
        pointer_.reset();
        return;
    }
    if (!pointer_)
        pointer_ = mapFromGlobal(QCursor::pos().toPointF());
    shapePointer(*pointer_);
}

bool Window::isPointerOverChild() const {
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(children,
                               [](const QWidget* child) { return child->isVisible() && child->underMouse(); });
}

void Window::requestPaint(const QRegion& pixels) {
    const QTransform pixelsToWindow = QTransform::fromScale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    for (const QRect& patch : pixels)
        update(pixelsToWindow.mapRect(QRectF(patch)).toAlignedRect());
}

Point Window::fingerAt(const QMouseEvent& event) const {
    return contentAt(event.position());
}

Point Window::contentAt(QPointF position) const {
    const QPointF content = contentToWindow().inverted().map(position);
    return {content.x(), content.y()};
}

void Window::shapePointer(QPointF position) {
    const Qt::CursorShape shape = pointerShapeAt(*runtime_, contentAt(position));
    if (shape != cursor().shape())
        setCursor(shape);
    // Qt hands the shape to the child that the pointer last entered, which may be an editor that has closed since.
    if (QWindow* handle = windowHandle())
        handle->setCursor(shape);
}

} // namespace Engine
