#include "Engine/Desktop/Desktop.h"

#include "Engine/Desktop/Host.h"

#include <QApplication>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int badUsage = 2;
constexpr std::array endingSignals{SIGINT, SIGTERM};

/// Without a display Qt prints a page about its plugins and aborts, and it cannot be asked beforehand.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv) {
    const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType type, const auto&, const auto&) {
        if (type != QtFatalMsg)
            return;
        std::cerr << qPrintable(QCoreApplication::applicationName())
                  << ": There is no display to open a window on. Run it in a graphical session, or set DISPLAY.\n";
        std::_Exit(EXIT_FAILURE);
    });
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usual);
    return application;
}

/// The handler does nothing but wear off, which is how `wasAskedToEnd` knows of it. A second signal kills as usual.
void catchSignals() {
    struct sigaction once {};
    once.sa_handler = [](int) {};
    once.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    for (const int signal : endingSignals)
        sigaction(signal, &once, nullptr);
    // A console that has gone away is no reason to end the game.
    std::signal(SIGPIPE, SIG_IGN);
}

bool wasAskedToEnd() {
    return std::ranges::any_of(endingSignals, [](int signal) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        return current.sa_handler == SIG_DFL;
    });
}

/// Left to itself the allocator soon takes pictures from the heap, and keeps the holes that they leave there.
void givePicturesPagesOfTheirOwn() {
    constexpr int smallestInBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, smallestInBytes);
}

/// The game draws its own texts in the one font that it registers itself; the system's fonts serve only for what a
/// player may type that the font lacks. Reading the system's whole configuration, file by file, would take a quarter
/// of the start, so the fonts are found through their folders and caches alone. A configuration that the user has
/// chosen is left to stand.
void readFontsWithoutTheirConfiguration() {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
        return;
    constexpr auto folders = R"(<?xml version="1.0"?><fontconfig>
        <dir>/usr/share/fonts</dir><dir>/usr/local/share/fonts</dir><dir prefix="xdg">fonts</dir>
        <cachedir>/var/cache/fontconfig</cachedir><cachedir prefix="xdg">fontconfig</cachedir>
        </fontconfig>)";
    FcConfig* const config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(folders), FcFalse) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config); // The current configuration holds a reference of its own.
}

int run(const Game& game, const Options& options, char** argv) {
    catchSignals();
    givePicturesPagesOfTheirOwn();
    readFontsWithoutTheirConfiguration();
    QApplication::setApplicationName(QString::fromStdString(game.name));
    int onlyTheProgramName = 1;
    const auto application = connectToDisplay(onlyTheProgramName, argv);

    const Host host(game, options);
    if (!host.hasStarted())
        return EXIT_FAILURE;

    QTimer signalWatch;
    signalWatch.callOnTimeout([] {
        if (wasAskedToEnd())
            QApplication::exit();
    });
    signalWatch.start(200ms);
    return QApplication::exec();
}

} // namespace

int runOnDesktop(int argc, char** argv, const Game& game) {
    Options options;
    try {
        options = Options::parse({argv, static_cast<std::size_t>(argc)}, game);
    } catch (const std::invalid_argument& error) {
        std::cerr << game.name << ": " << error.what() << " See --help.\n";
        return badUsage;
    }
    if (options.wantsHelp) {
        std::cout << Options::help(game);
        return EXIT_SUCCESS;
    }
    return run(game, options, argv);
}

} // namespace Engine
