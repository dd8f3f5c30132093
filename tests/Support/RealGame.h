#pragma once

#include "Support/VirtualDisplay.h"
#include "Support/World.h"

#include <optional>

namespace Tests {

/// The game and its server as a player runs them: two processes, a window, a mouse and TCP. Nothing can be asked of
/// the game, so a twin of it plays each step first, in this process, and tells where to click and what to see.
struct RealGame {
    using Ids = std::initializer_list<std::string_view>;

    /// A round has one seat, so that both games go alike, and ends after the first word.
    static constexpr Server::Settings alone{.seed = 7, .seats = 1, .roundLength = 3000s, .roundWords = 1};

    explicit RealGame(Engine::PixelSize screen = {405, 720}, const Server::Settings& rules = alone)
        : rules(rules), twinServer(rules), twin(twinServer, screen) {}

    /// Of both servers. Only the options that the stand-in's command line takes are handed to the real one; the
    /// board's size is the twin server's, set before startServer().
    const Server::Settings rules;
    Support::StandIn twinServer;
    Client twin;
    QTemporaryDir serverFolder;
    QTemporaryDir gameFolder;
    VirtualDisplay display{{twin.screenSize().width, twin.screenSize().height}};
    std::optional<Program> server;
    std::optional<Program> game;
    /// What the game's environment holds beyond the display's.
    QProcessEnvironment gameEnvironment;
    QString address;

    /// Of a program that is built beside this one.
    static QString programPath(const std::string& name);
    void startServer();
    void startGame();
    /// Gives both servers the account of a player who has finished the tutorial, under this name.
    void addPlayer(const std::string& name);
    /// Starts both as such a player, and waits for the main menu.
    void logIn();
    /// Presses play in the main menu, and waits for the board.
    void joinRound();
    /// Taps a word that is in view, and the confirm key.
    Server::Word playWord(std::size_t length);
    /// Ends both programs, and gives the newest of the accounts that the server leaves behind.
    Server::Account finish();

    [[nodiscard]] QRect pixelsOf(std::string_view id) const;
    void click(std::string_view id);
    /// Whether the window shows these objects as the twin does, pixel for pixel.
    bool shows(Ids ids);
    void waitUntilShown(Ids ids);
    void waitForMainMenu();
};

} // namespace Tests
