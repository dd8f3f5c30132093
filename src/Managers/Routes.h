#pragma once

#include "Data/AlertOverlayParams.h"
#include "Models/AchievementModel.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Managers {
class InputManager;
}
namespace Models {
struct GameModel;
class InGameRankModel;
} // namespace Models

/// The ways into the scenes and overlays: each is a name and the parameters that go with it. This is all that a manager
/// knows of a screen: `runtime.scenes().gotoScene(Scenes::FriendScene{.showSecondTab = true})`.
namespace Scenes {

// From the start to the main menu

struct LoadingScene {
    static constexpr std::string_view name = "Scenes.LoadingScene";
};

struct MobileNumberVerificationOverlay {
    static constexpr std::string_view name = "Scenes.MobileNumberVerificationOverlay";
    enum class Type { getPhoneNumber, sendVerification };
    Type typeOfOverlay = Type::getPhoneNumber;
    bool mustSetWidth = false;                ///< Wraps the prompt.
    std::function<void()> completionCallback; ///< Run once the code is verified.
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

// The round. Its scenes share the models, so these outlast the round's clean-up.

struct WaitingScene {
    static constexpr std::string_view name = "Scenes.WaitingScene";
    std::shared_ptr<const Models::GameModel> gameModel;
};

struct GameScene {
    static constexpr std::string_view name = "Scenes.GameScene";
    std::shared_ptr<const Models::GameModel> gameModel; ///< For the board, the boosters and the duration.
    std::shared_ptr<const Models::InGameRankModel> rankModel;
    Managers::InputManager* inputManagerObject = nullptr;
    /// The round was entered while running: the clock counts from its `createdAt`, and its players' `selectedLetters`
    /// are taken.
    bool isUnderWay = false;
    /// Given with isUnderWay. To be run once the footer exists, so that a resumed boost disables its key.
    std::function<void()> checkForEnableBoostScore;
};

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

struct LotteryScene {
    static constexpr std::string_view name = "Scenes.LotteryScene";
    std::vector<Wire::LotteryModel> lotteriesData;
};

struct DailyTasksOverlay {
    static constexpr std::string_view name = "Scenes.DailyTasksOverlay";
    std::vector<Models::AchievementModel> achievementModels; ///< The first three are shown.
};

} // namespace Scenes
