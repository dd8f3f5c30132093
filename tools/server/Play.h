#pragma once

#include "server/Call.h"

/// What happens on the board of a running round: words, and all that gold can buy.
namespace Server::Play {

void newWord(Call& call);
void jump(Call& call);
void freeHint(Call& call);
void boostHint(Call& call);
void boostScore(Call& call);
void acceptSpecialHint(Call& call);
void meaning(Call& call);

/// Scores the word and tells the other players.
void layWord(World& world, Round& round, Seat& seat, const Word& word);

/// Offers the player a word for gold, and gives it; none if the board has no word left.
std::optional<Word> offerSpecialHint(World& world, Round& round, Seat& seat);

} // namespace Server::Play
