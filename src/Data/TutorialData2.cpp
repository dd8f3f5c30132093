/*
 * Holds the tutorial as one ordered table of steps, built on the first call of steps() and shared
 * by later callers. A step either shows a line of text or names a hook, together with the scene it
 * belongs to. Most steps also carry the id at which an interrupted player resumes.
 */
#include "Data/TutorialData2.h"

namespace Data::TutorialData2 {
namespace {

using namespace Hooks;

constexpr std::string_view menu = "Scenes.MainMenuScene";
constexpr std::string_view game = "Scenes.GameScene";
// Ids are ten times a position, so these two name positions 1 and 11. A step added or removed
// between them would make the second point elsewhere.
constexpr int firstLesson = 10;
constexpr int secondLesson = 110;

// Leaving out startSequenceId gives the step no place to resume from. Scene and text are kept as
// views, so pass literals or constants.
Step say(std::string_view scene, std::string_view text, std::optional<int> startSequenceId = {}) {
    return {
        .type = Constants::Tutorial_Types::Dialogue, .scene = scene, .text = text, .startSequenceId = startSequenceId};
}

} // namespace

std::span<const Step> steps() {
    // The traced words obey the rule the mentor states between them: {8, 9, 15} reuses cell 8 of
    // {8, 12, 11} and adds 9 and 15. Keep this when changing cells.
    static const std::vector<Step> all{
        say(menu, "سلام! به تیلوکا خوش اومدی.\nروی صفحه بزن تا نشونت بدم چطوری کلمه پیدا کنی."),
        {.scene = menu, .key = pointAtPlaybutton, .gameDataId = 1, .startSequenceId = firstLesson},
        say(game,
            "از بین این حرف‌های درهم یه کلمه بساز. حرف‌هاش باید به هم چسبیده باشن؛ دنبال انگشت بیا!",
            firstLesson),
        {.scene = game, .key = animateWordOnTutorial, .cellIds = {8, 12, 11}, .startSequenceId = firstLesson},
        {.scene = game, .key = animateSubmitButtonOnTutorial, .startSequenceId = firstLesson},
        say(game,
            "عالی بود! کلمه‌ی بعدی باید دست‌کم یه حرف تازه و یه حرف از کلمه‌های قبلیت داشته باشه.",
            firstLesson),
        {.scene = game,
         .key = animateWordOnTutorial,
         .cellIds = {8, 9, 15},
         .delay = std::chrono::milliseconds{500},
         .startSequenceId = firstLesson},
        {.scene = game, .key = animateSubmitButtonOnTutorial, .startSequenceId = firstLesson},
        say(game,
            "آفرین! امتیاز حرف‌ها با هم فرق داره؛ عدد گوشه‌ی هر خونه امتیاز همون حرفه.",
            firstLesson),
        {.scene = game, .key = gotoMainMenuScene, .startSequenceId = firstLesson},

        {.scene = menu, .key = pointAtPlaybutton, .gameDataId = 2, .startSequenceId = secondLesson},
        say(game,
            "حالا نوبت خودته! سه تا کلمه‌ی سه‌حرفی یا بلندتر پیدا کن و بعد از هر کدوم تیک سبز رو بزن.",
            secondLesson),
        {.scene = game, .key = waitUntilSelectingSecondWord, .startSequenceId = secondLesson},
        say(game,
            "یه ترفند یادت بدم؟ روی علامت دو برابر بزن تا امتیاز حرف‌ها دو برابر بشه.",
            secondLesson),
        {.scene = game, .key = pointAtScoreBoosterButton, .startSequenceId = secondLesson},
        {.scene = game, .key = waitForSubmitingLastWord, .startSequenceId = secondLesson},
        say(game,
            "همه‌ی قانون‌ها رو یاد گرفتی! حالا وقتشه سر کلمه‌ها با بقیه رقابت کنی.",
            secondLesson),
        {.scene = game, .key = gotoMainMenuScene, .isFinished = true},

        {}, // Where a player who has finished stays.
    };
    // The span stays valid after the call because the vector is static.
    return all;
}

} // namespace Data::TutorialData2
