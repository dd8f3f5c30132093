/*
 * Reads the visible objects of a device and works out where a finger could do something: which
 * controls take a touch, what lies under a point, and which cells spell a word. The word search
 * first gathers the cells that a touch would reach, then tries paths depth first from a random
 * start and returns the screen points of the first path that fits.
 */
#include "Simulation/Sight.h"

#include "Engine/Input/TouchRouter.h"
#include "Support/Screen.h"
#include "Views/Round/CellView.h"

#include <algorithm>

namespace Simulation::Sight {
namespace {

using Engine::DisplayObject;
using Engine::Point;

bool answers(const DisplayObject& object) {
    return object.onTouch || object.onTap;
}

// A cell may be visible and still lie under something that takes the touch, so the router is asked
// what the point really leads to.
bool isReached(const Engine::Device& device, const DisplayObject& object, Point point) {
    const auto targets = device.runtime().touches().targetsAt(point);
    return std::ranges::any_of(targets, [&](const auto& target) { return target.get() == &object; });
}

// Climbs to the nearest ancestor with an id if the object has none, then cuts the id at its first
// digit: "cell12" becomes "cell". Without any id the result is empty.
std::string kindOf(const DisplayObject* object) {
    while (object->id.empty() && object->parent())
        object = object->parent();
    return object->id.substr(0, object->id.find_first_of("0123456789"));
}

struct Cell {
    Point onBoard;
    Point onScreen;
    std::string letter;
    bool isMine;
};

/// Extends a path through neighbouring cells until it spells a word.
struct Search {
    const std::vector<Cell>& cells;
    const Libs::Trie& dictionary;
    double reach;
    bool needsMine;
    std::vector<const Cell*> path;

    // On success the path stays filled for the caller to read. On failure the cell is taken off
    // again, so the path is as it was before the call.
    bool extend(const Cell& cell, const std::string& before) {
        const std::string text = before + cell.letter;
        // A cell counts once per word, and a text that begins no word in the dictionary ends the
        // branch early, which keeps the search small.
        if (std::ranges::count(path, &cell) > 0 || !dictionary.hasPrefix(text))
            return false;
        path.push_back(&cell);
        const auto mine = std::ranges::count(path, true, &Cell::isMine);
        // A word needs three cells or more, at least one of them not the player's. With needsMine,
        // one of three being the player's will do; without it, none may be.
        if (path.size() >= 3 && mine < std::ssize(path) && (mine > 0) == needsMine && dictionary.isWord(text))
            return true;
        for (const Cell& next : cells) {
            const Point step = next.onBoard - cell.onBoard;
            if (std::abs(step.x) < reach && std::abs(step.y) < reach && extend(next, text))
                return true;
        }
        path.pop_back();
        return false;
    }
};

} // namespace

std::map<std::string, std::vector<Point>> controls(const Engine::Device& device) {
    const Engine::Runtime& runtime = device.runtime();
    const Engine::Size screen = runtime.contentSize();
    std::map<std::string, std::vector<Point>> found;
    for (const DisplayObject* object : device.visibleObjects()) {
        if (!answers(*object))
            continue;
        // What covers the whole screen is a curtain, and all that came before lies behind it.
        const Engine::Box box = object->contentBounds();
        // The curtain itself is added after the clearing, so it remains as a place to touch.
        if (box.width() >= screen.width && box.height() >= screen.height && box.contains(screen.center()))
            found.clear();
        found[kindOf(object)].push_back(box.center());
    }
    return found;
}

std::vector<std::string> idsAt(const Engine::Device& device, Point point) {
    std::vector<std::string> ids;
    for (const auto& target : device.runtime().touches().targetsAt(point))
        ids.push_back(target->id);
    return ids;
}

std::vector<Point> findWord(const Engine::Device& device, const Libs::Trie& dictionary, bool isLinked, Dice& dice) {
    std::vector<Cell> cells;
    double reach = 0;
    for (const DisplayObject* object : device.visibleObjects()) {
        const auto* view = dynamic_cast<const Views::CellView*>(object);
        if (!view || !isReached(device, *view, view->localToContent()))
            continue;
        const std::string tile = Tests::imageIn(*view);
        if (const auto texts = Tests::textsIn(*view); !tile.starts_with("player") && !texts.empty())
            cells.push_back({view->position(), view->localToContent(), texts.front(), tile == "correct.png"});
        // With cells 40 wide the reach is 60: a neighbour 40 away passes, diagonally too, and a
        // cell 80 away does not.
        reach = 1.5 * view->children().front()->width();
    }
    if (cells.empty())
        return {};

    // A linked word is asked for only if the player has a cell in view; otherwise no path could
    // ever fit.
    Search search{cells, dictionary, reach, isLinked && std::ranges::any_of(cells, &Cell::isMine)};
    // The random start varies which word is found first. The search refers to these cells and its
    // path will point into them, so they may be reordered here but not once the search has begun.
    std::ranges::rotate(cells, cells.begin() + dice.integer(0, static_cast<int>(cells.size()) - 1));
    std::vector<Point> taps;
    if (std::ranges::any_of(cells, [&](const Cell& first) { return search.extend(first, ""); }))
        std::ranges::transform(search.path, std::back_inserter(taps), &Cell::onScreen);
    return taps;
}

} // namespace Simulation::Sight
