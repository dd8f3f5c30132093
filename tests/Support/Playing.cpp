#include "Support/Playing.h"

#include "Engine/Display/Image.h"
#include "Engine/Display/Text.h"
#include "Views/Round/BoardView.h"

#include <filesystem>

namespace Tests {
namespace {

std::string idOf(int cell) {
    return "cell" + std::to_string(cell);
}

template <class Object>
std::vector<Object*> within(const Engine::Group& group) {
    std::vector<Object*> found;
    group.forEachDescendant([&](Engine::DisplayObject& object) {
        if (auto* wanted = dynamic_cast<Object*>(&object))
            found.push_back(wanted);
    });
    return found;
}

const Engine::Group& viewOf(const Client& client, int cell) {
    for (const Engine::Group* group : within<Engine::Group>(client.get<Engine::Group>("board"))) {
        if (group->id == idOf(cell))
            return *group;
    }
    throw std::runtime_error("The board has no " + idOf(cell));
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
        const Engine::Point center = viewOf(client, cell).localToContent();
        const Engine::Box header = client.get("header").contentBounds();
        const Engine::Box window{header.left, header.bottom, header.right, client.get("footer").contentBounds().top};
        if (!window.contains(center)) {
            board.findSuitablePosAndScrollToIt(cell, 1);
            client.wait(100ms);
        }
        client.tapAt(viewOf(client, cell).localToContent());
    }
}

void playWord(Client& client, const Server::Path& cells) {
    tapCells(client, cells);
    client.click("checkButton");
}

std::vector<std::string> looksOf(const Client& client, const Server::Path& cells) {
    std::vector<std::string> looks;
    for (const int cell : cells)
        looks.push_back(std::filesystem::path(within<Engine::Image>(viewOf(client, cell)).front()->path()).stem());
    return looks;
}

std::string textIn(const Client& client, std::string_view id) {
    std::string joined;
    for (const Engine::Text* text : within<Engine::Text>(client.get<Engine::Group>(id)))
        joined += (joined.empty() ? "" : " ") + text->text();
    return joined;
}

} // namespace Tests
