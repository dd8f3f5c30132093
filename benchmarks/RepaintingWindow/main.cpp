// A bare Qt widget that repaints all of itself 60 times a second: what the game's window is measured against while
// everything on the screen moves. Takes the window's size as WxH.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace {

/// Each frame a whole new picture, in a colour that the last did not have.
class RepaintingWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromHsv(hue_ = (hue_ + 7) % 360, 160, 200));
    }

private:
    int hue_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList size = argc > 1 ? QString(argv[1]).split('x') : QStringList{"405", "720"};
    RepaintingWindow window;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    window.show();
    // Kept to a 60th of a second from start to start, as the game's own frames are, however late the timer fires.
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setSingleShot(true);
    auto next = std::chrono::steady_clock::now();
    QObject::connect(&frames, &QTimer::timeout, &window, [&] {
        window.update();
        const auto now = std::chrono::steady_clock::now();
        next = std::max(next + std::chrono::nanoseconds(std::chrono::seconds(1)) / 60, now);
        frames.start(std::chrono::round<std::chrono::milliseconds>(next - now));
    });
    frames.start(0);
    return QApplication::exec();
}
