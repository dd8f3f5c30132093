#pragma once

#include "Engine/Headless/Device.h"
#include "Libs/Trie.h"
#include "Simulation/Dice.h"

/// What a player makes out on the screen. None of it looks behind the screen.
namespace Simulation::Sight {

/// The places at which a touch would reach a control, by the control's id. Numbered ids count as one: "cell".
std::map<std::string, std::vector<Engine::Point>> controls(const Engine::Device& device);

/// The ids of all that a touch at this point would be offered to.
std::vector<std::string> idsAt(const Engine::Device& device, Engine::Point point);

/// Where to tap for a word among the cells in view that takes a free cell and no opponent's; nowhere if there is none.
/// A linked word also takes a cell of the player's, if there are any.
std::vector<Engine::Point> findWord(const Engine::Device& device, const Libs::Trie& dictionary, bool isLinked,
                                    Dice& dice);

} // namespace Simulation::Sight
