/*
 * Plays a round through the client's screen: cells and keys are found by their ids and tapped
 * where they stand. The board has views only for the cells near the window, so a cell is scrolled
 * into reach before its tile is touched or read.
 */
#include "Support/Playing.h"

#include "Support/Screen.h"
#include "Views/Round/BoardView.h"

#include <filesystem>

namespace Tests {
namespace {

// The cell must have a view by now, since at(0) throws on an empty result.
const Engine::Group& viewOf(const Client& client, int cell) {
    return *allIn(client.get<Engine::Group>("board"), "cell" + std::to_string(cell)).at(0)->asGroup();
}

} // namespace

void joinRound(Client& client) {
    client.tap("gameRequestButton");
    client.waitFor<Scenes::GameScene>();
    client.wait(100ms);
}

void tapCells(Client& client, const Server::Path& cells) {
    auto& board = client.get<Views::BoardView>("board");
    for (const int cell : cells) {
        // Only the cells near the window have views.
        const bool hasView = !allIn(board, "cell" + std::to_string(cell)).empty();
        // A view can exist and still lie beneath the header or footer, so its place is checked
        // against the strip between them.
        const Engine::Box header = client.get("header").contentBounds();
        const Engine::Box window{header.left, header.bottom, header.right, client.get("footer").contentBounds().top};
        if (!hasView || !window.contains(viewOf(client, cell).localToContent())) {
            board.findSuitablePosAndScrollToIt(cell, 1);
            client.wait(100ms);
        }
        // The place is read again here, because scrolling has moved the view.
        client.tapAt(viewOf(client, cell).localToContent());
    }
}

void playWord(Client& client, const Server::Path& cells) {
    tapCells(client, cells);
    client.click("checkButton");
}

std::vector<std::string> looksOf(Client& client, const Server::Path& cells) {
    std::vector<std::string> looks;
    for (const int cell : cells) {
        // Reading a tile needs no tap, so unlike in tapCells() a view outside the window is good
        // enough.
        if (allIn(client.get<Engine::Group>("board"), "cell" + std::to_string(cell)).empty()) {
            client.get<Views::BoardView>("board").findSuitablePosAndScrollToIt(cell, 1);
            client.wait(100ms);
        }
        looks.push_back(std::filesystem::path(imageIn(viewOf(client, cell))).stem());
    }
    return looks;
}

std::string textIn(const Client& client, std::string_view id) {
    std::string joined;
    for (const std::string& text : textsIn(client.get<Engine::Group>(id)))
        joined += (joined.empty() ? "" : " ") + text;
    return joined;
}

} // namespace Tests
