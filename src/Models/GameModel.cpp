/*
 * Turns a server snapshot into a round and keeps its players' scores current. A caller asks
 * isPlayable first, because the constructor itself puts an empty board and sizes of 0 where these
 * are absent. Other absent values get a default, and the duration and seat count are held within
 * bounds. Scores then change by player id, either by adding points or by setting a total.
 */
#include "Models/GameModel.h"

#include "Engine/Core/Require.h"
#include "Models/Amount.h"

namespace Models {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds maximumDuration = 24h;
constexpr int maximumSeatCount = 100;

std::optional<std::chrono::sys_seconds> toTime(std::optional<int> seconds) {
    if (!seconds)
        return std::nullopt;
    return std::chrono::sys_seconds{std::chrono::seconds{*seconds}};
}

// A record without an id is dropped, and of two with the same id the later one stands.
std::map<int, BoostModel> setupBoosters(const std::vector<Replies::Booster>& records) {
    std::map<int, BoostModel> boosters;
    for (const Replies::Booster& record : records) {
        if (record.id)
            boosters[*record.id] = {.id = *record.id, .cost = toAmount(record.cost), .name = record.name.value_or("")};
    }
    return boosters;
}

} // namespace

bool GameModel::isPlayable(const Replies::GameSnapshot& snapshot) {
    return snapshot.id && snapshot.board &&
           BoardModel::isSound(snapshot.rowSize.value_or(0), snapshot.columnSize.value_or(0), *snapshot.board);
}

JoinedPlayers GameModel::setupJoinedPlayers(const std::optional<std::vector<Wire::PlayerModel>>& records,
                                            std::string_view mainPlayerId) {
    JoinedPlayers players;
    if (!records)
        return players;
    for (const Wire::PlayerModel& record : *records) {
        // try_emplace keeps the first record of an id and leaves the size alone for a repeat, so
        // positions have no gaps: ids a, a, b give a position 1 and b position 2. Once 100 players
        // are in, the rest are left out.
        if (record.id && players.size() < maximumSeatCount)
            players.try_emplace(*record.id, record, mainPlayerId, static_cast<int>(players.size()) + 1);
    }
    return players;
}

std::chrono::seconds GameModel::durationOf(const Replies::GameSnapshot& snapshot) {
    if (!snapshot.duration)
        return Constants::Default_Game_Time;
    // A duration of -5 becomes 0 and 90000 becomes 86400.
    return std::clamp(std::chrono::seconds{*snapshot.duration}, 0s, maximumDuration);
}

// Members are initialised in the order of their declaration, so joinedPlayers must stay declared
// before playersMaxCount, which counts it. With no maximum sent, three players give 3 and none
// give 1.
GameModel::GameModel(const Replies::GameSnapshot& snapshot, std::string_view mainPlayerId)
    : id(snapshot.id.value_or("")), gameStatus(snapshot.gameStatus.value_or(Constants::Game_Status::Wait)),
      createdAt(toTime(snapshot.createdAt)), updatedAt(toTime(snapshot.updatedAt)),
      gameType(snapshot.gameType.value_or(Constants::Game_Types::Normal)), duration(durationOf(snapshot)),
      boardModel(snapshot.rowSize.value_or(0), snapshot.columnSize.value_or(0),
                 snapshot.board.value_or(std::vector<int>{})),
      joinedPlayers(setupJoinedPlayers(snapshot.joinedPlayers, mainPlayerId)),
      playersMaxCount(std::clamp(snapshot.playersMaxCount.value_or(getNumberOfJoinedPlayers()), 1, maximumSeatCount)) {
    Engine::require(snapshot.id.has_value(), "id of game needs to be provided in new of game model");
    // Without a list from the server Boosters stays absent, which differs from an empty map.
    if (snapshot.playerBoosters)
        Boosters = setupBoosters(*snapshot.playerBoosters);
}

void GameModel::updateMainPlayerScore(const std::string& playerId, int points) {
    // The sum is made in 64 bits because two ints could overflow before toAmount makes an int of
    // it.
    if (const auto player = joinedPlayers.find(playerId); player != joinedPlayers.end())
        player->second.score = toAmount(std::int64_t{player->second.score} + points);
}

void GameModel::updateOpponentsScore(const std::string& playerId, int score) {
    if (const auto player = joinedPlayers.find(playerId); player != joinedPlayers.end())
        player->second.score = toAmount(score);
}

} // namespace Models
