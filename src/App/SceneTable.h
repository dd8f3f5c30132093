#pragma once

#include "Managers/Routes.h"

#include <array>
#include <string_view>
#include <type_traits>

namespace App {

/// A list of routes that can be looked into when the code compiles.
template <class... Routes>
struct RouteList {
    template <class Route>
    static constexpr bool has = (std::is_same_v<Route, Routes> || ...);
    static constexpr std::array<std::string_view, sizeof...(Routes)> names{Routes::name...};
};

/// Every scene and overlay that the scene table defines. A line of the table whose route is missing here does not
/// compile, and the tests that visit every screen take their list from here, so a new screen cannot go unvisited.
using Screens = RouteList<
    // From the start to the main menu
    Scenes::AlertOverlay, Scenes::LoadingScene, Scenes::MobileNumberVerificationOverlay, Scenes::MainMenuScene,
    // The round
    Scenes::WaitingScene, Scenes::GameScene,
    // The profile
    Scenes::ProfileScene, Scenes::SetMoodOverlay, Scenes::SetNameOverlay,
    // Friends
    Scenes::FriendScene, Scenes::InviteOverlay,
    // Rankings, lotteries and tasks
    Scenes::RankingScene, Scenes::LotteryScene, Scenes::DailyTasksOverlay>;

} // namespace App
