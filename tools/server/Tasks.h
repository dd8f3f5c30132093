#pragma once

#include "server/Call.h"

/// The three daily tasks.
namespace Server::Tasks {

/// A daily task: its goal, its reward, and how much a round counts towards it.
struct Task {
    const char* description;
    int target;
    int gold;
    int xp;
    int (*progressIn)(const Seat& finishedRound);
};

/// A task's id is its position, from 1.
inline constexpr std::array<Task, 3> dailyTasks{{
    {"دو دست بازی کن", 2, 50, 5, [](const Seat&) { return 1; }},
    {"پانزده کلمه پیدا کن", 15, 75, 8, [](const Seat& seat) { return static_cast<int>(seat.words.size()); }},
    {"سیصد امتیاز بگیر", 300, 100, 10, [](const Seat& seat) { return seat.score; }},
}};

int unclaimed(const Account& account);

/// Counts a finished round and tells the player of each task that it brought forward.
void countRound(World& world, const Seat& seat);

void list(Call& call);
void claim(Call& call);

} // namespace Server::Tasks
