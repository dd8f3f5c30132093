#pragma once

#include "Support/World.h"

/// What a player does and sees in a round. StandIn::findWord tells which cells spell a word.
namespace Tests {

/// Presses play in the main menu, and waits through the count-down for the board.
void joinRound(Client& client);
/// Taps the cells in turn, bringing each into view first.
void tapCells(Client& client, const Server::Path& cells);
/// Taps the cells and the confirm key, and waits for the word's effects.
void playWord(Client& client, const Server::Path& cells);

/// The tile of each cell, in view or not: "normal", "touched", "correct", "wrong" or "player1" to "player5".
/// Scrolls to each cell that is out of reach of the window.
std::vector<std::string> looksOf(Client& client, const Server::Path& cells);
/// The texts within the object that has this id, joined by blanks: "gold", "clock", "header".
std::string textIn(const Client& client, std::string_view id);

} // namespace Tests
