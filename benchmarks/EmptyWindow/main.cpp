// The least that a Qt program does to put a window on the screen: what the game's start is measured against.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(405, 720);
    window.show();
    return QApplication::exec();
}
