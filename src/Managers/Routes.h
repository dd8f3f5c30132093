#pragma once

#include "Data/AlertOverlayParams.h"

#include <optional>
#include <string_view>

/// The ways into the scenes and overlays: each is a name and the parameters that go with it. This is all that a manager
/// knows of a screen: `runtime.scenes().gotoScene(Scenes::FriendScene{.showSecondTab = true})`.
namespace Scenes {

// From the start to the main menu

struct LoadingScene {
    static constexpr std::string_view name = "Scenes.LoadingScene";
};

struct MainMenuScene {
    static constexpr std::string_view name = "Scenes.MainMenuScene";
    struct Params {
        bool isNewPlayer = false;
        bool hasGameInvitation = false;
        bool returningFromGameResult = false;
    };
    std::optional<Params> params; ///< A visit without them prompts for nothing.
};

struct AlertOverlay : Data::AlertOverlayParams {
    static constexpr std::string_view name = "Scenes.AlertOverlay";
};

// The round

// The profile

struct ProfileScene {
    static constexpr std::string_view name = "Scenes.ProfileScene";
};

struct SetMoodOverlay {
    static constexpr std::string_view name = "Scenes.SetMoodOverlay";
};

struct SetNameOverlay {
    static constexpr std::string_view name = "Scenes.SetNameOverlay";
};

// Friends

struct FriendScene {
    static constexpr std::string_view name = "Scenes.FriendScene";
    bool showSecondTab = false;
};

struct InviteOverlay {
    static constexpr std::string_view name = "Scenes.InviteOverlay";
};

// Rankings, lotteries and tasks

struct RankingScene {
    static constexpr std::string_view name = "Scenes.RankingScene";
};

} // namespace Scenes
