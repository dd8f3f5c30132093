#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Dictionary {

/// The playable words of a spelling dictionary (a count, then one "word/flags" a line), sorted and without repeats.
/// They are spelt with the game's 32 letters alone and are long enough to be accepted.
std::vector<std::string> readWordList(std::istream& entries);

} // namespace Dictionary
