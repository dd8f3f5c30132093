#pragma once

#include "Data/Definitions/Constants.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// The lesson that a new player is led through: two short offline games, with the mentor's words in between.
namespace Data::TutorialData2 {

/// The names under which the scenes offer their hooks.
namespace Hooks {
inline constexpr std::string_view pointAtPlaybutton = "pointAtPlaybutton";
inline constexpr std::string_view animateWordOnTutorial = "animateWordOnTutorial";
inline constexpr std::string_view animateSubmitButtonOnTutorial = "animateSubmitButtonOnTutorial";
inline constexpr std::string_view waitUntilSelectingSecondWord = "waitUntilSelectingSecondWord";
inline constexpr std::string_view pointAtScoreBoosterButton = "pointAtScoreBoosterButton";
inline constexpr std::string_view waitForSubmitingLastWord = "waitForSubmitingLastWord";
inline constexpr std::string_view gotoMainMenuScene = "gotoMainMenuScene";
} // namespace Hooks

/// Either a line of the mentor or a hook for the scene to run.
struct Step {
    Constants::Tutorial_Types type = Constants::Tutorial_Types::Function;
    std::string_view scene; ///< Empty for a step that never runs.
    std::string_view text;
    std::string_view key;
    std::optional<int> gameDataId; ///< Which offline game the play button starts.
    std::vector<int> cellIds;      ///< The word to trace.
    std::chrono::milliseconds delay{};
    std::optional<int> startSequenceId; ///< The id of the step at which a player who stopped here starts again.
    bool isFinished = false;
};

/// In order. The server stores a step's position and its id, which is ten times that, so both must stay as they are.
std::span<const Step> steps();

} // namespace Data::TutorialData2
