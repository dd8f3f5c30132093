/*
 * Checks the models behind a round: the board, the words laid on it, the joined players and their
 * ranking. Much of the input is what a server might wrongly send, and the tests fix whether it is
 * refused, as for boards, or brought into range, as for players and scores.
 */
#include "Models/Amount.h"
#include "Models/GameModel.h"
#include "Models/InGameRankModel.h"
#include "Models/WordModel.h"

#include <gmock/gmock.h>

#include <climits>
#include <numeric>

namespace {

using namespace Models;
using namespace std::chrono_literals;

// The cells share one id and position, so these words differ by their letters alone.
std::vector<CellModel> cellsOf(std::initializer_list<int> letterIds) {
    std::vector<CellModel> cells;
    for (const int letterId : letterIds)
        cells.emplace_back(CellData{.id = 1, .indexes = {1, 1}, .letterId = letterId});
    return cells;
}

// Joins the names in rank order, so an order can be compared as one string; a placeholder row
// shows as a dash.
std::string namesIn(const InGameRankModel& ranks) {
    std::string names;
    for (const auto& row : ranks.rows())
        names += row.playerName;
    return names;
}

TEST(BoardModel, NumbersItsCellsRowByRow) {
    std::vector<int> letterIds(24);
    // Letters run from 2 to 25 while cell ids run from 1 to 24, so each cell's letter is its id
    // plus 1. With 6 columns cell 7 is the first of row 2.
    std::iota(letterIds.begin(), letterIds.end(), 2);
    const BoardModel board(4, 6, letterIds);

    ASSERT_EQ(board.cellsData.size(), 24U);
    EXPECT_EQ(board.cellsData.at(7).indexes, (CellIndexes{2, 1}));
    EXPECT_EQ(board.cellsData.at(24).indexes, (CellIndexes{4, 6}));
    for (const auto& [id, cell] : board.cellsData)
        EXPECT_EQ(cell.letterId, id + 1);
}

TEST(BoardModel, RefusesWhatCannotBePlayed) {
    // -1 times -1 is 1 and would match the single letter, and 65536 times 65536 wraps to 0 in 32
    // bits. Letters 0 and 33 are out of range. The last board has the right number of letters and
    // is refused for its size.
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {0, 1, {1}},
        {-1, -1, {1}},
        {2, 2, {1, 1, 1}},
        {1, 2, {1, 0}},
        {1, 2, {33, 1}},
        {65536, 65536, {1}},
        {200, 200, std::vector(40'000, 1)},
    };
    for (const auto& [rows, cols, letterIds] : cases) {
        EXPECT_FALSE(GameModel::isPlayable({.id = "7", .board = letterIds, .rowSize = rows, .columnSize = cols}));
        EXPECT_THROW(BoardModel(rows, cols, letterIds), std::logic_error);
    }
}

TEST(WordModel, ScoresItsLettersAndFromFourOnItsLength) {
    EXPECT_EQ(WordModel(cellsOf({1, 2, 3})).score, 6);
    const auto salam = cellsOf({15, 27, 1, 28});
    EXPECT_EQ(WordModel(salam).wordText, "سلام");
    EXPECT_EQ(WordModel(salam).score, 20);
    // The factor doubles the 20 points to 40; in the next line a given score of 7 replaces the
    // computed one.
    EXPECT_EQ(WordModel(salam, "25", 2).score, 40);
    EXPECT_EQ(WordModel(salam, "26", 2, 7).score, 7);
}

TEST(GameModel, MakesSoundPlayersOfWhateverTheServerSends) {
    const Wire::WordModel word{.letters = {{{.id = 2}, {}, {.id = 1}}}};
    // Of the four entries two remain: the one without an id is dropped and the second "9" adds no
    // player.
    const std::vector<Wire::PlayerModel> players{{.id = "9", .score = INT_MAX, .color = 77, .words = {{word, {}}}},
                                                 {.name = "no id"},
                                                 {.id = "25", .score = -4, .color = INT_MIN},
                                                 {.id = "9"}};
    GameModel game(
        {.id = "7", .duration = INT_MAX, .joinedPlayers = players, .board = {{1, 2}}, .rowSize = 1, .columnSize = 2},
        "25");
    game.updateMainPlayerScore("9", INT_MAX);
    game.updateMainPlayerScore("25", 6);
    // An unknown id adds no player.
    game.updateOpponentsScore("unknown", 1);

    ASSERT_EQ(game.getNumberOfJoinedPlayers(), 2);
    const InGamePlayerModel& other = game.joinedPlayers.at("9");
    // Both colors out of range, 77 here and INT_MIN below, become 2, and the score is cut to
    // maximumAmount.
    EXPECT_EQ(std::tuple(other.index, other.isMe, other.score, other.colorCode),
              std::tuple(1, false, maximumAmount, 2));
    // The letter without an id is skipped, and the others carry their player's id.
    EXPECT_THAT(*other.selectedLetters, testing::ElementsAre(testing::FieldsAre(2, "9"), testing::FieldsAre(1, "9")));
    const InGamePlayerModel& me = game.joinedPlayers.at("25");
    EXPECT_EQ(std::tuple(me.index, me.isMe, me.score, me.colorCode), std::tuple(2, true, 6, 2));
    EXPECT_FALSE(me.selectedLetters);
    EXPECT_FALSE(game.Boosters);
    EXPECT_EQ(game.duration, 24h);
}

TEST(InGameRankModel, KeepsEqualScoresInPlaceAndPlaceholdersLast) {
    JoinedPlayers players = GameModel::setupJoinedPlayers(
        {{{.id = "3", .name = "a"}, {.id = "2", .name = "b"}, {.id = "1", .name = "c"}}}, "2");
    InGameRankModel ranks(players);
    ranks.fillUpTo(5);
    EXPECT_EQ(namesIn(ranks), "abc--");

    ranks.updateAndSort("1", 10);
    ranks.updateAndSort("2", 10);
    // c reached 10 first, so b stays behind it with the same score. Even at -1 a real player
    // stands before the placeholders.
    ranks.updateAndSort("3", -1);
    EXPECT_EQ(namesIn(ranks), "cba--");
    EXPECT_EQ(ranks.findPlayerRank(), 2);

    players.erase("2");
    ranks.updateRankModel(players);
    // The table keeps its five rows by adding a placeholder for the player who left. That was the
    // main player, so there is no rank to find.
    EXPECT_EQ(namesIn(ranks), "ac---");
    EXPECT_EQ(ranks.findPlayerRank(), std::nullopt);
}

} // namespace
