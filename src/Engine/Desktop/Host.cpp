#include "Engine/Desktop/Host.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Rendering/PictureFile.h"

#include <QEvent>
#include <QIcon>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace Engine {
namespace {

/// The largest 9:16 that leaves room for the window's frame.
PixelSize sizeToFit(const QScreen& screen) {
    const QSize room = screen.availableSize() * (0.9 * screen.devicePixelRatio());
    const int unit = std::max(std::min(room.width() / 9, room.height() / 16), 1);
    return {9 * unit, 16 * unit};
}

/// Runs its action once the first frame has gone to the display.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> action) : QObject(&window), action_(std::move(action)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* window, QEvent* event) override {
        // The paint and its flush to the display are done by the time that the event loop turns again.
        if (event->type() == QEvent::Paint) {
            window->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { action_(); });
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

Host::Host(const Game& game, const Options& options)
    : files_(options.dataFolder), system_(files_, options.platform, game.version), keyring_(game.name) {
    window_.setWindowTitle(QString::fromStdString(game.title));
    window_.setWindowIcon(QPixmap::fromImage(readPicture(QString::fromStdString(Files::locateAsset(game.iconAsset)))));
    window_.setSizeInPixels(options.size.value_or(sizeToFit(*window_.screen())));

    runtime_ =
        std::make_unique<Runtime>(Services{analytics_, audio_, clock_, console_, dialogs_, files_, keyboard_,
                                           localNotifications_, network_, push_, system_, vault_},
                                  game.configure(window_.sizeInPixels()), QRandomGenerator::system()->generate64());
    window_.attach(*runtime_);
    scope_ = std::make_unique<Scope>(*runtime_);
    scope_->listen([this](const SystemEvent&) { audio_.setPaused(runtime_->isSuspended()); });

    runtime_->dispatcher().run([&] { game_ = game.start(*runtime_, options.launch); });
    if (!hasStarted())
        return;
    runtime_->notify(SystemEvent::Type::applicationStart);
    // For measuring the start: the process ends as soon as the first frame has gone to the display, with nothing torn
    // down, so that a profile holds the start and nothing else.
    if (qEnvironmentVariableIsSet("TILUKA_QUIT_AFTER_FIRST_FRAME"))
        new FirstFrameWatch(window_, [] { std::_Exit(EXIT_SUCCESS); });
    else // Not before: the loader would hold up the window's own loading of its plugins.
        new FirstFrameWatch(window_, [this] { audio_.loadInTheBackground(); });
    window_.show();
}

Host::~Host() {
    keyboard_.dismiss();
    scope_.reset();
    runtime_->notify(SystemEvent::Type::applicationExit);
    game_.reset();
    runtime_->shutDown();
    window_.detach();
}

} // namespace Engine
