/*
 * Keeps a round's score and cell ownership, and finds words that a player could lay. place is the
 * step that changes the seat and the owners; the searches only read them. findAnyWord calls
 * findWord with ever looser wishes.
 */
#include "server/Round.h"

#include <algorithm>
#include <numeric>

namespace Server {

namespace {

constexpr std::size_t longestWordSought = 5;

} // namespace

std::string Round::channel() const {
    return std::string(Constants::Game_Subscription_Channel_Prefix) + std::to_string(id);
}

Seat* Round::seatOf(PlayerId player) {
    const auto seat = std::ranges::find(seats, player, &Seat::player);
    return seat == seats.end() ? nullptr : &*seat;
}

const Word& Round::place(Seat& seat, Word word, Time now) {
    // Erasing also tells whether the word was a paid hint. The mark is thus used up, and the same
    // cells laid again can be doubled.
    const bool wasGiven = seat.givenWords.erase(word.cells) > 0;
    if (now < seat.scoreBoostEnd && !wasGiven)
        word.score *= 2;
    seat.score += word.score;
    for (const int cell : word.cells)
        owners[cell] = seat.player;
    // The reference holds until the seat's next word is added, which may move the list.
    return seat.words.emplace_back(std::move(word));
}

std::optional<Word> Round::findWord(const Seat& seat, const WordWish& wish) const {
    // A first word or a jump uses free cells alone; otherwise the path must touch at least one own
    // cell.
    const bool mustLink = !seat.words.empty() && !wish.needsJump;
    const auto isFree = [&](int cell) { return owners[cell] == 0; };
    const auto isOwn = [&](int cell) { return owners[cell] == seat.player; };
    const Board::Search search{
        .maximumLength = wish.length > 0 ? wish.length : longestWordSought,
        .mayUse = [&](int cell) { return isFree(cell) || (mustLink && isOwn(cell)); },
        .accepts =
            [&](const Path& path) {
                // With the maximum above, a wish for 4 gives exactly 4 letters, while 0 allows up
                // to 5.
                return path.size() >= wish.length && std::ranges::any_of(path, isFree) &&
                       (!mustLink || std::ranges::any_of(path, isOwn)) && !seat.givenWords.contains(path);
            },
    };

    Path cells(board.letterIds().size());
    std::iota(cells.begin(), cells.end(), 1);
    Path own;
    std::ranges::copy_if(cells, std::back_inserter(own), isOwn);
    // Nearest cells come first, so the first word found starts close to the wish. Equal distances
    // keep the order of the ids.
    std::ranges::stable_sort(cells, {}, [&](int cell) { return board.distance(cell, wish.near); });
    for (const int first : cells) {
        // Linked words that start far from the player's cells are rare, and not worth searching the whole board.
        if (mustLink && std::ranges::none_of(own, [&](int cell) { return board.distance(cell, first) <= 1; }))
            continue;
        if (auto word = board.findFrom(first, search))
            return word;
    }
    return std::nullopt;
}

std::optional<Word> Round::findAnyWord(const Seat& seat, WordWish wish) const {
    // Tries the wish as it is, then any length, then any length behind a jump, each time around
    // the same cell.
    for (const WordWish& attempt : {wish, {.near = wish.near}, {.needsJump = true, .near = wish.near}})
        if (auto word = findWord(seat, attempt))
            return word;
    return std::nullopt;
}

} // namespace Server
