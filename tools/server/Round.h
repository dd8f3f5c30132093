#pragma once

#include "Data/Definitions/Constants.h"
#include "server/Account.h"
#include "server/Board.h"
#include "server/Settings.h"

namespace Server {

inline constexpr int jumpCost = 40;
inline constexpr int specialHintCost = 30;

/// One player's part in a round.
struct Seat {
    PlayerId player = 0;
    int score = 0;
    std::vector<Word> words;
    int scoreBoostCost = 50;
    int hintBoostCost = 25;
    Time scoreBoostEnd;
    std::set<Path> givenWords; ///< Paid hints that are still to be laid; the score boost does not double them.
    std::optional<Path> offer; ///< The special hint that is on offer and not yet paid.
    Time nextTurn;             ///< A scripted player's next word, a real one's next special hint.
};

/// Which word to look for on a player's behalf.
struct WordWish {
    std::size_t length = 0; ///< 0 for any.
    bool needsJump = false; ///< Otherwise it grows out of the player's cells, once there are some.
    int near = 1;           ///< The cell around which to look first.
};

/// One round: its board, who sits at it and who owns which cell.
struct Round {
    std::int64_t id;
    Constants::Game_Types type;
    Settings settings;
    Board board;
    Constants::Game_Status status = Constants::Game_Status::Wait;
    std::vector<Seat> seats;
    std::set<PlayerId> invited;
    std::vector<PlayerId> owners = std::vector<PlayerId>(board.letterIds().size() + 1); ///< By cell id; 0 for nobody.
    Time nextArrival;                                                                   ///< Of a scripted opponent.
    Time start;

    [[nodiscard]] std::string channel() const;
    [[nodiscard]] bool isFull() const { return std::ssize(seats) >= settings.seats; }
    Seat* seatOf(PlayerId player);

    /// Scores the word and hands its cells to the player. Who held them is not asked: two players may have taken a
    /// cell in the same moment, and both their clients have counted the word already.
    const Word& place(Seat& seat, Word word, Time now);

    /// A word that the player could lay now: on own and free cells only, on at least one free cell, and not one that
    /// the player has just paid for.
    [[nodiscard]] std::optional<Word> findWord(const Seat& seat, const WordWish& wish) const;

    /// As near to the wish as the board allows: of another length, or behind a jump, if need be.
    [[nodiscard]] std::optional<Word> findAnyWord(const Seat& seat, WordWish wish) const;
};

} // namespace Server
