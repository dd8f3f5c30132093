#pragma once

#include "Engine/Core/Geometry.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>

namespace Engine {

class Runtime;

/// Shows a runtime's screen, and feeds it frames, the mouse as a finger, and minimising as going to the background.
class Window : public QWidget {
public:
    Window();

    /// Frames begin once the window has been painted, so that whatever blocks in the first does so behind a picture.
    void attach(Runtime& runtime);
    void detach();
    [[nodiscard]] Runtime& runtime() const { return *runtime_; }

    void setSizeInPixels(PixelSize size);
    [[nodiscard]] PixelSize sizeInPixels() const;
    /// From content units to the coordinates of the window's children.
    [[nodiscard]] QTransform contentToWindow() const;
    /// Brings the next frame forward to the display's rate, as when the network has something for the game or the
    /// pointer has moved. Frames that come at that rate anyway are left as they are.
    void hurry();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void startFrames();
    void scheduleFrame();
    [[nodiscard]] bool isResting() const;
    void wake();
    void runFrame();
    void render();
    /// In device pixels.
    void requestPaint(const QRegion& pixels);
    [[nodiscard]] Point fingerAt(const QMouseEvent& event) const;
    void followFinger();
    [[nodiscard]] Point contentAt(QPointF position) const;
    void shapePointer(QPointF position);
    [[nodiscard]] bool isPointerOverChild() const;

    Runtime* runtime_ = nullptr;
    QTimer frames_;
    QElapsedTimer sinceLastFrame_;
    std::chrono::steady_clock::time_point nextFrame_;
    int stillFrames_ = 0;
    /// Nothing is due before the next frame, which is a timer's moment or the longest sleep.
    bool isAsleep_ = false;
    bool isInFrame_ = false;
    std::optional<QPointF> fingerMovedTo_; ///< In the window, since the last frame.
    std::optional<QPointF> pointer_;       ///< Where the mouse last moved to, in the window.
    bool hasPointerMoved_ = false;
};

} // namespace Engine
